#include "engine/core/Scene.h"

#include "engine/core/Runtime.h"

namespace Engine {

bool Scene::IsValid() const {
    return handle_ != 0 && Runtime::Get().FindScene(handle_) != nullptr;
}

std::string Scene::name() const {
    const SceneData* scene = Runtime::Get().FindScene(handle_);
    return scene != nullptr ? scene->name : std::string();
}

std::int32_t Scene::buildIndex() const {
    const SceneData* scene = Runtime::Get().FindScene(handle_);
    return scene != nullptr ? scene->buildIndex : -1;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    const SceneData* scene = Runtime::Get().FindScene(handle_);
    return scene != nullptr ? scene->roots : std::vector<GameObject*>{};
}

std::int32_t Scene::rootCount() const {
    const SceneData* scene = Runtime::Get().FindScene(handle_);
    return scene != nullptr ? static_cast<std::int32_t>(scene->roots.size()) : 0;
}

} // namespace Engine

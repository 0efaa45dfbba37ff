#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <algorithm>

namespace Engine {

void SceneManager::AddToBuild(std::string name, Builder builder, Func<bool> check) {
    auto& build = Runtime::Get().build;
    auto it = std::find_if(build.begin(), build.end(), [&](const auto& e) { return e.name == name; });
    if (it != build.end()) {
        it->builder = std::move(builder);
        it->check = std::move(check);
    } else {
        build.push_back({std::move(name), std::move(builder), std::move(check)});
    }
}

void SceneManager::ClearBuild() {
    Runtime::Get().build.clear();
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(Runtime::Get().build.size());
}

bool SceneManager::SceneExists(std::string_view name) {
    const auto& build = Runtime::Get().build;
    return std::any_of(build.begin(), build.end(), [&](const auto& e) { return e.name == name; });
}

std::string SceneManager::GetBuildSceneName(int buildIndex) {
    const auto& build = Runtime::Get().build;
    return buildIndex >= 0 && buildIndex < static_cast<int>(build.size())
               ? build[static_cast<std::size_t>(buildIndex)].name
               : std::string();
}

void SceneManager::LoadScene(std::string_view name, Action<> completed) {
    if (!SceneExists(name)) {
        Debug::LogError("Scene '" + std::string(name) +
                        "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    Runtime::Get().RequestLoad(SceneRequest{std::string(name), std::move(completed)});
}

void SceneManager::LoadScene(int buildIndex, Action<> completed) {
    const std::string name = GetBuildSceneName(buildIndex);
    if (name.empty()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it is not in the build settings");
        return;
    }
    LoadScene(name, std::move(completed));
}

Scene SceneManager::GetActiveScene() {
    return Scene(Runtime::Get().activeScene);
}

bool SceneManager::SetActiveScene(Scene scene) {
    auto& runtime = Runtime::Get();
    if (!scene.IsValid() || scene.handle() == runtime.persistentScene) {
        return false;
    }
    const Scene previous(runtime.activeScene);
    if (previous == scene) {
        return true;
    }
    runtime.activeScene = scene.handle();
    Runtime::Guarded([&] { runtime.activeSceneChangedEvent.Invoke(previous, scene); });
    return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    for (const auto& scene : Runtime::Get().scenes) {
        if (scene->name == name && scene->handle != Runtime::Get().persistentScene) {
            return Scene(scene->handle);
        }
    }
    return {};
}

int SceneManager::sceneCount() {
    return static_cast<int>(Runtime::Get().scenes.size()) - 1;
}

Scene SceneManager::GetSceneAt(int index) {
    int i = 0;
    for (const auto& scene : Runtime::Get().scenes) {
        if (scene->handle == Runtime::Get().persistentScene) {
            continue;
        }
        if (i++ == index) {
            return Scene(scene->handle);
        }
    }
    return {};
}

Scene SceneManager::PersistentScene() {
    return Scene(Runtime::Get().persistentScene);
}

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene scene) {
    if (object == nullptr || !object->IsAlive() || !scene.IsValid()) {
        return;
    }
    if (object->transform()->parent() != nullptr) {
        Debug::LogError("Only root objects can be moved to a scene");
        return;
    }
    Runtime::Get().MoveToScene(*object, scene.handle());
}

Event<std::string>& SceneManager::sceneLoading() {
    return Runtime::Get().sceneLoadingEvent;
}
Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    return Runtime::Get().sceneLoadedEvent;
}
Event<Scene>& SceneManager::sceneUnloaded() {
    return Runtime::Get().sceneUnloadedEvent;
}
Event<Scene, Scene>& SceneManager::activeSceneChanged() {
    return Runtime::Get().activeSceneChangedEvent;
}

} // namespace Engine

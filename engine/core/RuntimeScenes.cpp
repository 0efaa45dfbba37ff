#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <algorithm>

namespace Engine {

SceneData* Runtime::FindScene(std::int32_t handle) {
    for (auto& scene : scenes) {
        if (scene->handle == handle) {
            return scene.get();
        }
    }
    return nullptr;
}

SceneData& Runtime::ActiveScene() {
    SceneData* scene = FindScene(activeScene);
    return scene != nullptr ? *scene : *scenes.back();
}

SceneData& Runtime::NewScene(std::string name, std::int32_t buildIndex) {
    auto scene = std::make_unique<SceneData>();
    scene->handle = nextSceneHandle++;
    scene->name = std::move(name);
    scene->buildIndex = buildIndex;
    scenes.push_back(std::move(scene));
    return *scenes.back();
}

void Runtime::RequestLoad(SceneRequest request) {
    if (inFrame) {
        sceneRequests.push_back(std::move(request));
    } else {
        PerformLoad(request);
    }
}

void Runtime::ProcessSceneRequests() {
    while (!sceneRequests.empty()) {
        auto requests = std::move(sceneRequests);
        sceneRequests.clear();
        for (const auto& request : requests) {
            PerformLoad(request);
        }
    }
}

void Runtime::PerformLoad(const SceneRequest& request) {
    auto entry =
        std::find_if(build.begin(), build.end(), [&](const auto& e) { return e.name == request.name; });
    if (entry == build.end()) {
        return;
    }
    const std::int32_t buildIndex = static_cast<std::int32_t>(entry - build.begin());
    auto builder = entry->builder; // the list may change while the scene builds
    if (auto check = entry->check) {
        bool ready = false;
        Guarded([&] { ready = check(); });
        if (!ready) {
            return;
        }
    }

    const std::string name = request.name;
    Guarded([&] { sceneLoadingEvent.Invoke(name); });

    // Unload every loaded scene but the persistent one.
    std::vector<std::int32_t> unloading;
    for (const auto& scene : scenes) {
        if (scene->handle != persistentScene) {
            unloading.push_back(scene->handle);
        }
    }
    std::vector<GameObject*> doomed;
    for (std::int32_t handle : unloading) {
        auto roots = FindScene(handle)->roots;
        for (GameObject* root : roots) {
            if (!root->IsAlive()) {
                continue;
            }
            if (HasAll(root->hideFlags(), HideFlags::DontSave)) {
                MoveToScene(*root, persistentScene);
            } else {
                doomed.push_back(root);
            }
        }
    }
    DestroyObjectsNow(doomed);
    const Scene previous(activeScene);
    std::erase_if(scenes, [&](const auto& scene) {
        return std::find(unloading.begin(), unloading.end(), scene->handle) != unloading.end();
    });
    for (std::int32_t handle : unloading) {
        Guarded([&] { sceneUnloadedEvent.Invoke(Scene(handle)); });
    }

    SceneData& created = NewScene(name, buildIndex);
    activeScene = created.handle;
    const Scene scene(created.handle);
    ++dormant;
    Guarded([&] { builder(scene); });
    --dormant;
    if (SceneData* loaded = FindScene(scene.handle())) {
        WakeAll(loaded->roots, true);
    }
    clock.levelLoadTime = clock.time;

    Guarded([&] { sceneLoadedEvent.Invoke(scene, LoadSceneMode::Single); });
    Guarded([&] { activeSceneChangedEvent.Invoke(previous, scene); });
    if (request.completed) {
        Guarded([&] { request.completed(); });
    }
}

} // namespace Engine

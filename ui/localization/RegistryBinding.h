#pragma once
// How the two localisation registries bind: the first loaded one of the type, inactive included, else
// a new object of that name in the active scene at the origin.

#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <string>
#include <string_view>

namespace Vorn::UI {

template <class T>
T* FindOrCreateRegistry(const std::string& objectName, std::string_view createdLog) {
    if (T* found = Engine::FindObjectOfType<T>(true)) {
        return found;
    }
    Engine::GameObject* object = Engine::GameObject::Create(objectName);
    T* created = object->AddComponent<T>();
    Engine::Debug::Log(objectName + std::string(createdLog));
    return created;
}

/// Subscribes the quit handler once: an earlier subscription of it is removed first.
inline void WatchQuit(void (*onQuit)()) {
    Engine::Application::quitting() -= Engine::Action<>(onQuit);
    Engine::Application::quitting() += Engine::Action<>(onQuit);
}

} // namespace Vorn::UI

#include "foundation/core/SceneCallbacks.h"

#include "engine/core/Log.h"

#include <string>

namespace Vorn::Components {

namespace {

// Calls each listener of one moment in order; a missing or unsuitable entry and any exception are
// written to the exception log and the walk goes on. The list is released afterwards.
template <class Listener, class Call>
void Deliver(std::vector<Engine::Ref<Engine::Component>>& list, const char* interfaceName, Call call) {
    auto listeners = std::move(list);
    list.clear();
    for (const auto& entry : listeners) {
        Engine::Component* component = entry.Get();
        if (component == nullptr) {
            Engine::Debug::Write(Engine::LogType::Exception, "SceneCallbacks: a listener entry is missing");
            continue;
        }
        auto* listener = dynamic_cast<Listener*>(component);
        if (listener == nullptr) {
            Engine::Debug::Write(Engine::LogType::Exception, "SceneCallbacks: " + component->name() +
                                                                 " does not implement " + interfaceName);
            continue;
        }
        try {
            call(*listener);
        } catch (...) {
            Engine::Debug::LogException(std::current_exception());
        }
    }
}

} // namespace

void SceneCallbacks::SceneLoaded(Engine::Scene, Engine::LoadSceneMode) {
    isSceneBeingDestroyed = false;
}

const Engine::FieldTable& SceneCallbacks::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("sceneAwakes", &SceneCallbacks::sceneAwakes)
                                  .Field("sceneStarts", &SceneCallbacks::sceneStarts)
                                  .Field("sceneDestroys", &SceneCallbacks::sceneDestroys);
    return table;
}

void SceneCallbacks::Awake() {
    MonoSingleton<SceneCallbacks>::Awake();
    isSceneBeingDestroyed = false;
    if (!isRegistered) {
        Engine::SceneManager::sceneLoaded() +=
            Engine::Action<Engine::Scene, Engine::LoadSceneMode>(&SceneLoaded);
        isRegistered = true;
    }
    if (Inst() != this) {
        Engine::Object::Destroy(this);
        Engine::Debug::LogError("Duplicate SceneCallbacks found");
        return;
    }
    Deliver<ISceneAwakeListener>(sceneAwakes, "ISceneAwakeListener",
                                 [](ISceneAwakeListener& listener) { listener.OnSceneAwake(); });
}

void SceneCallbacks::Start() {
    Deliver<ISceneStartListener>(sceneStarts, "ISceneStartListener",
                                 [](ISceneStartListener& listener) { listener.OnSceneStart(); });
}

void SceneCallbacks::OnDestroy() {
    isSceneBeingDestroyed = true;
    MonoSingleton<SceneCallbacks>::OnDestroy();
    Deliver<ISceneDestroyListener>(sceneDestroys, "ISceneDestroyListener",
                                   [](ISceneDestroyListener& listener) { listener.OnSceneDestroy(); });
}

} // namespace Vorn::Components

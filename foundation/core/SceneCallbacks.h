#pragma once
// Scene-wide awake, start and destroy moments, delivered in list order from one place, and the flag that
// tells event handlers a scene is being torn down. One per scene that uses it. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/core/SceneListeners.h"

#include <vector>

namespace Vorn::Components {

class SceneCallbacks : public SharedUtility::MonoSingleton<SceneCallbacks> {
    ENGINE_TYPE("Vorn.Components.SceneCallbacks")
public:
    /// Listeners of each moment in call order (scene data). Each list is released once delivered.
    std::vector<Engine::Ref<Engine::Component>> sceneAwakes;
    std::vector<Engine::Ref<Engine::Component>> sceneStarts;
    std::vector<Engine::Ref<Engine::Component>> sceneDestroys;

    /// True from the destruction of the scene's SceneCallbacks until the next scene has loaded or the next
    /// SceneCallbacks is created. Handlers that would touch the UI return at once while it is true.
    static bool IsSceneBeingDestroyed() { return isSceneBeingDestroyed; }
    /// The engine's scene-loaded notification.
    static void SceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline bool isSceneBeingDestroyed = false;
    static inline bool isRegistered = false;
};

} // namespace Vorn::Components

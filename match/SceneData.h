#pragma once
// The arena's scene singleton: its settings, looked up by the scene's name in the gameplay settings, and
// the mode the running mode manager plays. Main thread.

#include "engine/core/Ref.h"
#include "foundation/core/MonoSingleton.h"
#include "match/GameplaySettings.h"

#include <string>

namespace Vorn::Gameplay {

class SceneData : public SharedUtility::MonoSingleton<SceneData> {
    ENGINE_TYPE("Vorn.Gameplay.SceneData")
public:
    Engine::Ref<GameplaySettings> gameplaySettings;

    /// The scene's name.
    std::string Id() const;
    /// The arena's settings, or null when the gameplay settings do not list this scene.
    const SceneSettings* Settings() const;
    /// The mode whose settings' mode is the running manager's; null without a manager.
    const GameMode* Mode() const;
};

} // namespace Vorn::Gameplay

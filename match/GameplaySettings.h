#pragma once
// The designer asset of the match: the host's template, every mode and every arena.

#include "match/GameModeSettings.h"
#include "match/SceneSettings.h"

#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Vorn::Gameplay {

/// One mode: its settings and the templates of its manager and of human and bot records.
struct GameMode {
    GameModeSettings m_Settings;
    const Engine::GameObject* modeManager = nullptr;
    const Engine::GameObject* humanPlayer = nullptr;
    const Engine::GameObject* aiPlayer = nullptr;
};

struct GameplaySettings {
    const Engine::GameObject* gameplayManager = nullptr;
    std::vector<GameMode> allModes;
    std::vector<SceneSettings> allScenes;

    /// The settings of the mode with that id, or null.
    const GameModeSettings* GetMode(std::string_view modeId) const;
    /// The settings of the arena with that id, or null.
    const SceneSettings* GetScene(std::string_view id) const;
};

} // namespace Vorn::Gameplay

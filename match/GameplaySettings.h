#pragma once
// The designer asset of the match: the host's template, every mode and every arena.

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "match/GameModeSettings.h"
#include "match/SceneSettings.h"

#include <string_view>
#include <vector>

namespace Vorn::Gameplay {

/// One mode: its settings and the templates of its manager and of human and bot records.
struct GameMode {
    GameModeSettings m_Settings;
    Engine::Ref<Engine::GameObject> modeManagerPrefab;
    Engine::Ref<Engine::GameObject> playerDataPrefab;
    Engine::Ref<Engine::GameObject> aiDataPrefab;

    const GameModeSettings& Settings() const { return m_Settings; }
};

class GameplaySettings : public Engine::ScriptableObject {
    ENGINE_TYPE("Vorn.Gameplay.GameplaySettings")
public:
    /// The match host the arena creates on the authority.
    Engine::Ref<Engine::GameObject> gameplayPrefab;
    std::vector<GameMode> allModes;
    std::vector<SceneSettings> allScenes;

    /// Read from "Settings/GameplaySettings"; the table lives with the match's type registration.
    static const Engine::FieldTable& DesignerFields();

    /// The settings of the first mode with that id, or null.
    const GameModeSettings* GetMode(std::string_view modeId) const;
    /// The settings of the first arena with exactly that id (case counts), or null.
    const SceneSettings* GetScene(std::string_view id) const;
};

} // namespace Vorn::Gameplay

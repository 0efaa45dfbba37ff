#pragma once
// The designer settings of one arena (defaults as constructed).

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "match/MatchTypes.h"

#include <string>
#include <vector>

namespace Vorn::Gameplay {

/// How an arena picks its start mode when none was selected.
enum class PickMethod : std::int32_t { None = -1, First = 10, Random = 20 };
/// What the match host does once a match has finished.
enum class MatchServerAction : std::int32_t { KickOutPlayers = 0 };

struct GameModeFloatPair {
    GameplayMode gameplay = GameplayMode::Brawl;
    float value = 0.0f;
};

struct SceneSettings {
    /// The scene's name.
    std::string id;
    DisableScene disabled = DisableScene::None;
    PickMethod onStartPickMode = PickMethod::First;
    /// Mode ids, in preference order.
    std::vector<std::string> supportedModes;
    int preferredTotalPlayerCount = 6;
    /// The boxes heroes must stay in.
    std::vector<Engine::Bounds> bounds;
    /// The boxes where heroes and objects may stand.
    std::vector<Engine::Bounds> walkable;
    /// Per-mode team targets; the last pair naming a mode wins.
    std::vector<GameModeFloatPair> overrideTeamMaxScore;
    /// Carried only.
    MatchServerAction onFinishedAction = MatchServerAction::KickOutPlayers;
    double onFinishedActionDelay = 10.0;
    double onFinishedDestroyCharactersDelay = 5.0;
    double onKilledDestroyCharactersDelay = 4.0;
    Engine::Vector3 gravity{0.0f, -21.0f, 0.0f};
};

} // namespace Vorn::Gameplay

#pragma once
// The designer settings of one arena (defaults as constructed).

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "match/MatchTypes.h"

#include <string>
#include <vector>

namespace Vorn::Gameplay {

enum class PickMode : std::int32_t { None = -1, First = 10, Random = 20 };
enum class FinishedAction : std::int32_t { KickOutPlayers = 0 };

struct GameModeFloatPair {
    GameplayMode gameplay = GameplayMode::Brawl;
    float value = 0.0f;
};

struct SceneSettings {
    std::string id;
    DisableScene disabled = DisableScene::None;
    PickMode onStartPickMode = PickMode::First;
    std::vector<std::string> supportedModes;
    int preferredTotalPlayerCount = 6;
    /// The boxes heroes must stay in.
    std::vector<Engine::Bounds> bounds;
    /// The boxes where heroes and objects may stand.
    std::vector<Engine::Bounds> walkable;
    std::vector<GameModeFloatPair> overrideTeamMaxScore;
    FinishedAction onFinishedAction = FinishedAction::KickOutPlayers;
    float onFinishedActionDelay = 10.0f;
    float onFinishedDestroyCharactersDelay = 5.0f;
    float onKilledDestroyCharactersDelay = 4.0f;
    Engine::Vector3 gravity{0.0f, -21.0f, 0.0f};
};

} // namespace Vorn::Gameplay

#pragma once
// The match's flag sets and small enumerations. Flag sets combine bits and are tested with
// EnumExtensions::IsFlagSet.

#include "foundation/core/GameEventTypes.h"
#include "hero/DamageInfo.h"

#include <cstdint>
#include <type_traits>

namespace Vorn::Gameplay {

enum class MatchStatus : std::uint8_t {
    None = 0,
    Idle = 2,
    WaitingForPlayers = 4,
    Preparation = 8,
    Active = 16,
    Finished = 32,
};

enum class GameFinishCause : std::uint8_t {
    None = 0,
    MaxDuration = 2,
    PlayerReachedMaxScore = 4,
    TeamReachedMaxScore = 16,
};

enum class TargetScoreOptions : std::uint8_t {
    None = 0,
    MultiplyByTeamMemberCount = 2,
    CountdownWhenTargetScoreIsReached = 4,
};

enum class GameplayNotification : std::int32_t {
    None = 0,
    PlayerKnockOut = 2,
    PlayerKilled = 4,
    CrownTaken = 8,
    ChickenDelivered = 16,
    FootballScored = 32,
    FootballSave = 64,
};

enum class GameplayTextNotification : std::int32_t { None = 0, TimerSecondsLeft = 2, LeadingTeamChanged = 4 };

enum class DisableScene : std::int32_t { None = 0, Online = 2, Offline = 4, Rooms = 8, Everywhere = -1 };

/// What a server does when waiting for players is given up.
enum class InvalidMatchAction : std::int32_t { KillServer = 0, SpawnAIsAndStartTheMatch = 1 };

/// What running out of hit points does to a hero: the hero's own setting.
using Character::HeroStatusAction;

enum class GameplayMode : std::uint8_t {
    Brawl = 0,
    Chicken = 1,
    Crown = 2,
    Race = 3,
    Football = 4,
    Paint = 5,
    Practice = 99
};

/// Combines two flags of one set.
template <class E>
constexpr E
operator|(E a, E b) requires(std::is_same_v<E, MatchStatus> || std::is_same_v<E, GameFinishCause> ||
                             std::is_same_v<E, TargetScoreOptions> || std::is_same_v<E, DisableScene>) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(a) | static_cast<U>(b));
}

} // namespace Vorn::Gameplay

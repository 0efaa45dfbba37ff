#pragma once

// What a reported match result means for one player: whether the result holds together, the player's
// outcome and MVP flag, the trophy change, and the win streak after it.

#include "backend/core/Failure.h"
#include "lumio/schema/MatchResult.h"
#include "models/MatchStatus.h"
#include "models/StreakInfo.h"
#include "models/TrophySettings.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Lumio::Backend::Progress {

// Bounds on a result that a real match never exceeds.
inline constexpr std::size_t MaxResultTeams = 8;
inline constexpr std::size_t MaxResultPlayers = 64;

struct PlayerOutcome {
    Shared::Models::MatchStatus status = Shared::Models::MatchStatus::None;
    bool mvp = false;
    // The average trophies of the player's team mates (the player not counted; the player's own when alone)
    // and of everyone in the other teams (the player's own when there is nobody else).
    float teamTrophies = 0;
    float opponentTrophies = 0;
};

// 400 when the result is out of bounds, holds numbers that are not finite, does not name the player, or
// its statuses and MVP flag are not what its scores give.
std::variant<PlayerOutcome, Failure> ReadOutcome(const Shared::Queries::MatchResult& result,
                                                 const std::string& userId, float ownTrophies);

// The signed Elo change of the player's hero, clamped by the outcome's bounds and never below -trophies.
std::int32_t TrophyChange(const Shared::Models::TrophySettings& settings, const PlayerOutcome& outcome,
                          std::int32_t trophies);

// A broken streak that was not restored is gone by the next match; a win adds one, a loss breaks a running
// streak (it can then be restored), a draw leaves it as it is.
void AdvanceWinStreak(Shared::Models::StreakInfo& streak, Shared::Models::MatchStatus outcome);

} // namespace Lumio::Backend::Progress

#pragma once

// Where leaderboard reward claims learn the claimant's standing: the backend's own record of a finished
// leaderboard period, never the rank the client sends. The leaderboard service provides it when the
// backend is composed; without one every leaderboard claim is refused.

#include "backend/core/RequestContext.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Lumio::Backend::Progress {

// The boards whose periods pay rewards.
enum class RewardBoard { Daily, Mvp };

struct PeriodStanding {
    // Zero-based rank in the period.
    std::int32_t rank = 0;
    // Ranked players of the period, above 0.
    std::int32_t totalPlayerCount = 0;
};

// The player's standing in the given version of the board when that period has ended and ranked the
// player; nullopt otherwise (a running period, an unknown version, a player without a score). Runs inside
// the claim's transaction.
using LeaderboardRanks = std::function<std::optional<PeriodStanding>(
    RequestContext& context, RewardBoard board, const std::string& userId, std::int32_t version)>;

// Tells the leaderboards of a finished match: its trophy change and whether the player was its MVP. Called
// once per match (a match is finished once), inside the report's transaction.
using FinishedMatchCounter = std::function<void(RequestContext& context, const std::string& userId,
                                                std::int32_t trophyChange, bool mvp)>;

} // namespace Lumio::Backend::Progress

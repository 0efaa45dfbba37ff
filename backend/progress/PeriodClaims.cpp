// The rewards of finished daily and MVP leaderboard periods, paid by the standing the backend recorded.

#include "backend/economy/Drops.h"
#include "backend/progress/ProgressService.h"
#include "backend/progress/RewardGrants.h"

namespace Lumio::Backend::Progress {

namespace {

// The first tier in list order that matches wins, so overlapping tiers are decided by their order
// in the content. Rank and percentage must both lie in the tier's ranges. The pointer leads into
// the given list and lasts only as long as it; null covers both a standing without a percentage
// and one that no tier holds.
const Shared::Models::LeaderboardSettings::LeaderboardReward*
FindTier(const std::vector<Shared::Models::LeaderboardSettings::LeaderboardReward>& tiers,
         const PeriodStanding& standing) {
    const std::optional<float> percentage = Q::TopPercentage(standing.rank, standing.totalPlayerCount);
    if (!percentage) {
        return nullptr;
    }
    for (const auto& tier : tiers) {
        if (tier.topRank.InRange(standing.rank) && tier.topPercentage.InRange(*percentage)) {
            return &tier;
        }
    }
    return nullptr;
}

} // namespace

// Each check comes before the first change to the record, and the mark moves only after the grant
// succeeded, so a refused claim leaves the period open.
template <class TResponse>
Reply<TResponse> ProgressService::ClaimPeriodReward(RequestContext& ctx, RewardBoard board,
                                                    std::int32_t version) {
    if (version <= 0) {
        return Failure::BadRequest("Unknown leaderboard period");
    }
    auto player = LoadSender(ctx);
    if (!player) {
        return Failure::NotFound("No such player");
    }
    auto& stats = player->data.stats;
    auto& info = player->data.playerInfo;
    const bool daily = board == RewardBoard::Daily;
    // A reference into the loaded record, so the assignment further down changes what is saved and
    // sent back. The mark is the highest version claimed, not a list: after a claim of version 7,
    // versions 5 and 6 are refused as well.
    std::int32_t& lastClaimed = daily ? stats.lastDailyLeaderboardReward : stats.lastMVPLeaderboardReward;
    if (version <= lastClaimed) {
        return Failure::Conflict("The reward of that period is claimed");
    }
    if (!ranks_) {
        return Failure::Conflict("Leaderboard standings are not available");
    }
    const std::optional<PeriodStanding> standing = ranks_(ctx, board, ctx.UserId(), version);
    // Ranks count from 0: among 10 players rank 9 passes and rank 10 is refused. A total of 0
    // players fails here for every rank.
    if (!standing || standing->rank < 0 || standing->rank >= standing->totalPlayerCount) {
        return Failure::Conflict("The player has no standing in that period");
    }
    const auto* tier = FindTier(
        daily ? content_.leaderboards.dailyTopRewards : content_.leaderboards.mvpTopRewards, *standing);
    if (tier == nullptr) {
        return Failure::Conflict("That standing earns no reward");
    }
    const auto rewards = Economy::RollBuckets(tier->rewards, *player, ctx.NowUtcMs(), random_);
    auto granted = GrantAll(*player, rewards, ctx.GetContent(), ctx.NowUtcMs());
    // Returning here skips the save, so neither the items already added to this copy of the record
    // nor the mark are stored.
    if (auto* failure = std::get_if<Failure>(&granted)) {
        return *failure;
    }
    lastClaimed = version;
    // The progress record still carries a copy of both marks for older clients.
    (daily ? info.lastDailyLeaderboardReward : info.lastMVPLeaderboardReward) = version;
    ctx.Players().Save(*player);
    TResponse response;
    response.claimedItems = std::move(std::get<0>(granted));
    response.playerInfo = info;
    response.playerStats = stats;
    return response;
}

// The template's body is in this source file, so the two response types are instantiated here for
// callers in other sources. Another response type needs its own line, or its calls do not link.
template Reply<Q::ClaimDailyLeaderboardRewardResponse>
ProgressService::ClaimPeriodReward<Q::ClaimDailyLeaderboardRewardResponse>(RequestContext&, RewardBoard,
                                                                           std::int32_t);
template Reply<Q::ClaimMVPLeaderboardRewardResponse>
ProgressService::ClaimPeriodReward<Q::ClaimMVPLeaderboardRewardResponse>(RequestContext&, RewardBoard,
                                                                         std::int32_t);

} // namespace Lumio::Backend::Progress

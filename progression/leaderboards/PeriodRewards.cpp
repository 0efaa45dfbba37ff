/*
 * Matches a rank and its percentage to a reward tier and decides from that whether a past period
 * can be claimed. ClaimOffer relies on FindTier, and the caller supplies the tiers, so no state is
 * kept here.
 */
#include "progression/leaderboards/PeriodRewards.h"

#include "progression/leaderboards/LeaderboardUtility.h"

#include <cmath>

namespace Vorn::Game::Menu {

namespace {

float RoundTo2(float value) {
    // nearbyint follows the current rounding mode, by default halves to even: 0.125 becomes 12.5,
    // then 12, giving 0.12, while 0.375 gives 0.38.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

} // namespace

const PeriodRewards::Tier* PeriodRewards::FindTier(std::span<const Tier> tiers, std::int32_t rank,
                                                   float percentage) {
    // Order settles shared bounds: with percentage ranges 0 to 1 and 1 to 5, a value of 1 takes
    // the first if the rank fits. The result points into the caller's tiers.
    for (const Tier& tier : tiers) {
        if (tier.topRank.min <= rank && rank <= tier.topRank.max && tier.topPercentage.min <= percentage &&
            percentage <= tier.topPercentage.max) {
            return &tier;
        }
    }
    return nullptr;
}

std::string PeriodRewards::TierText(const Tier& tier) {
    const float min = RoundTo2(tier.topPercentage.min);
    const float max = RoundTo2(tier.topPercentage.max);
    // Tested after rounding, so a minimum of 0.004 counts as 0 and takes the short form.
    if (min <= 0.0f) {
        return "%" + LeaderboardUtility::PlainNumber(max);
    }
    return "%" + LeaderboardUtility::PlainNumber(min) + "-" + LeaderboardUtility::PlainNumber(max);
}

std::optional<PeriodRewards::Claim>
PeriodRewards::ClaimOffer(const Lumio::Shared::Queries::GetLeaderboardResponse& previous,
                          std::int32_t lastClaimedVersion, std::span<const Tier> tiers) {
    if (!previous.searchResult || previous.searchResult->empty() || !previous.searchResult->front().rank ||
        lastClaimedVersion >= previous.version) {
        return std::nullopt;
    }
    const std::int32_t rank = *previous.searchResult->front().rank;
    const float percentage = LeaderboardUtility::GetRankPercentage(rank, previous.totalPlayerCount, false);
    // An empty period has no percentage (-1), which no tier holds.
    if (percentage < 0.0f || FindTier(tiers, rank, percentage) == nullptr) {
        return std::nullopt;
    }
    return Claim{previous.version, rank, percentage};
}

std::string PeriodRewards::PictureOf(const Tier& tier) {
    if (tier.rewards.empty() || tier.rewards.front().drops.empty()) {
        return {};
    }
    return tier.rewards.front().drops.front().id;
}

} // namespace Vorn::Game::Menu

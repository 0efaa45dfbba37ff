/*
 * Decides from the content, the player's progress and a given time which season applies and which
 * reward comes next. EnsureSeason has to run before DueStep, because it may reset the claimed
 * indexes that DueStep reads. It changes the progress in place and leaves saving to the caller,
 * while DueStep changes nothing and only returns the index to store.
 */
#include "backend/progress/BattlePassRules.h"

#include <algorithm>

namespace Lumio::Backend::Progress {

namespace {

using Shared::Models::BattlePass;
using Shared::Models::BattlePassPlayerProgress;

// The end is exclusive: with ranges 0 to 100 and 100 to 200, time 100 belongs to the second and
// gives 200. 0 means no range holds the time.
std::int64_t RangeEndHolding(const BattlePass& season, std::int64_t nowMs) {
    for (const auto& range : season.timeRanges) {
        if (range.fromUtc <= nowMs && nowMs < range.toUtc) {
            return range.toUtc;
        }
    }
    return 0;
}

} // namespace

RunningSeason FindRunningSeason(const ProgressContent& content, std::int64_t nowMs) {
    for (const auto& season : content.seasons) {
        // A season without an id is passed over, since an empty battlePassId marks a player who
        // has no season yet.
        if (const std::int64_t ends = RangeEndHolding(season, nowMs); ends > 0 && !season.id.empty()) {
            return {&season, ends};
        }
    }
    return {};
}

const BattlePass* EnsureSeason(BattlePassPlayerProgress& progress, const ProgressContent& content,
                               std::int64_t nowMs) {
    if (const BattlePass* own = content.FindSeason(progress.battlePassId)) {
        if (nowMs < progress.utcValidUntil) {
            return own;
        }
        // A season may have several ranges. Entering a later one only renews the end time, so
        // claims and premium stay.
        if (const std::int64_t ends = RangeEndHolding(*own, nowMs); ends > 0) {
            progress.utcValidUntil = ends;
            return own;
        }
    }
    const RunningSeason running = FindRunningSeason(content, nowMs);
    if (running.season == nullptr) {
        return nullptr;
    }
    // Read before the reset below wipes both fields.
    const bool keepPremium = progress.battlePassId.empty() && progress.isPremium;
    progress = BattlePassPlayerProgress{};
    progress.battlePassId = running.season->id;
    progress.isPremium = keepPremium;
    progress.utcValidUntil = running.endsUtc;
    return running.season;
}

std::variant<BattlePassStep, Failure> DueStep(const BattlePass& season,
                                              const BattlePassPlayerProgress& progress, bool premium,
                                              std::int32_t keys, const OwnsPermanent& owns) {
    if (premium && !progress.isPremium) {
        return Failure::Conflict("The premium track is not unlocked");
    }
    const std::int32_t claimed = premium ? progress.claimedPremiumIdx : progress.claimedFreeIdx;
    const auto count = static_cast<std::int32_t>(season.tires.size());
    for (std::int32_t i = std::max(claimed + 1, 0); i < count; ++i) {
        const auto& tier = season.tires[static_cast<std::size_t>(i)];
        const auto& reward = premium ? tier.premium : tier.free;
        // Skipped tiers are not stored one by one; the returned index jumps over them. With 0
        // claimed and tier 1 empty, the step has index 2.
        if (reward.id.empty() || owns(reward.id)) {
            continue;
        }
        if (keys < tier.keys) {
            return Failure::Conflict("That battle-pass tier is not reached yet");
        }
        return BattlePassStep{i, &reward};
    }
    if (premium || !season.HasExtraTires()) {
        return Failure::Conflict("Every reward of this track is claimed");
    }
    const std::int32_t last = count - 1;
    // With 10 tiers, the last at 100 keys, 20 keys per extra and index 11 claimed, 2 extras are
    // taken; the next needs 100 + 20 * 3 = 160 keys and gets index 12.
    const std::int64_t extrasTaken = std::max(claimed - last, 0);
    const std::int64_t lastKeys = count > 0 ? season.tires.back().keys : 0;
    if (keys < lastKeys + season.keysPerExtraTire * (extrasTaken + 1)) {
        return Failure::Conflict("The next extra reward is not reached yet");
    }
    return BattlePassStep{static_cast<std::int32_t>(last + extrasTaken + 1), nullptr};
}

} // namespace Lumio::Backend::Progress

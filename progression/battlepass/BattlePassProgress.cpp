/*
 * Pure arithmetic of the pass, with no state of its own: key totals become a position on the
 * track, slot states, a claim verdict and the next-reward bar. Tier thresholds are cumulative key
 * totals and must ascend, since the search for the next tier stops at the first one not reached. A
 * progress value equals a tier's index exactly when that tier is reached, so callers compare it
 * with the index. EvaluateTrack produces the slot states that ClaimRefusal later judges.
 */
#include "progression/battlepass/BattlePassProgress.h"

#include <algorithm>

namespace Vorn::Game::Menu {

namespace {

// Position of value within the range, clamped to 0..1: 15 between 10 and 30 gives 0.25. An empty
// range gives 0 instead of dividing by zero.
float Share(std::int32_t value, std::int32_t from, std::int32_t to) {
    if (to == from) {
        return 0;
    }
    return std::clamp(static_cast<float>(value - from) / static_cast<float>(to - from), 0.0f, 1.0f);
}

// Claimed indices may run past the last tier (extra rewards count on in the free index).
std::int32_t TierKeys(const BattlePass& season, std::int32_t tier) {
    // An index before the first tier costs 0 keys, so a bar with nothing claimed starts from zero.
    if (tier < 0 || season.tires.empty()) {
        return 0;
    }
    const auto last = static_cast<std::int32_t>(season.tires.size()) - 1;
    return season.tires[static_cast<std::size_t>(std::min(tier, last))].keys;
}

// Finds the first open slot strictly after from. With from 1, lastIndex 5 and only slot 3 open it
// returns 3; with none open it returns 5. A from already at or past lastIndex comes back
// unchanged, and indices beyond the flags count as not open.
std::int32_t AdvanceOpen(std::int32_t from, std::int32_t lastIndex, const std::vector<bool>& open) {
    auto next = from;
    while (next < lastIndex) {
        ++next;
        if (next >= 0 && static_cast<std::size_t>(next) < open.size() &&
            open[static_cast<std::size_t>(next)]) {
            break;
        }
    }
    return next;
}

} // namespace

// First tier whose threshold exceeds the keys, held at the last tier. With thresholds 10, 30 and
// 60, 10 keys give 1 and 100 keys give 2.
std::int32_t BattlePassProgress::GetNextTireIndex(const BattlePass& season, std::int32_t keys) {
    const auto count = static_cast<std::int32_t>(season.tires.size());
    std::int32_t i = 0;
    while (i < count - 1 && keys >= season.tires[static_cast<std::size_t>(i)].keys) {
        ++i;
    }
    return i;
}

float BattlePassProgress::GetProgressValue(const BattlePass& season, std::int32_t keys) {
    if (season.tires.empty()) {
        // Below tier 0, so no tier counts as reached.
        return -1;
    }
    const auto n = GetNextTireIndex(season, keys);
    const auto prev = n == 0 ? 0 : TierKeys(season, n - 1);
    const auto next = TierKeys(season, n);
    const auto c = Share(keys, prev, next);
    float d = 0;
    if (season.HasExtraTires()) {
        d = Share(keys, next, next + season.keysPerExtraTire);
    }
    // The -1 makes a reached tier land on its own index. With thresholds 10, 30 and 60, 5 keys
    // give -0.5, 10 give 0 and 20 give 0.5. The extra part stays 0 until the last threshold is
    // passed: with 20 keys per extra tier, 70 keys give 1 + 1 + 0.5 = 2.5.
    return c + static_cast<float>(n - 1) + d;
}

// Keys gathered since the last reached threshold: with 10, 30 and 60, 45 keys give 15. Past the
// last tier the count keeps growing and does not restart at each extra reward.
std::int32_t BattlePassProgress::GetKeyCount(const BattlePass& season, std::int32_t keys) {
    if (season.tires.empty()) {
        return keys;
    }
    const auto lastKeys = season.tires.back().keys;
    if (keys < lastKeys) {
        const auto n = GetNextTireIndex(season, keys);
        return n == 0 ? keys : keys - TierKeys(season, n - 1);
    }
    return keys - lastKeys;
}

std::int32_t BattlePassProgress::KeysToNextTier(const BattlePass& season, std::int32_t keys) {
    if (season.tires.empty()) {
        return 0;
    }
    // Not clamped: the result is 0 at the last threshold and negative beyond it.
    return TierKeys(season, GetNextTireIndex(season, keys)) - keys;
}

// Marks at most one slot of a track ready, the earliest reached and unclaimed one, so rewards are
// claimed in order. With claimedIdx 1 and progress 3.4, slot 2 is ready while slot 3 is neither
// ready nor claimed. Slots without a picture keep their default state and don't hold up later
// ones.
std::vector<BattlePassSlotState> EvaluateTrack(const std::vector<BattlePassSlot>& slots,
                                               std::int32_t claimedIdx, float progressValue,
                                               bool trackActive) {
    std::vector<BattlePassSlotState> states(slots.size());
    bool readyGiven = false;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i].hasPicture) {
            continue;
        }
        auto& state = states[i];
        state.touched = true;
        if (!trackActive) {
            state.locked = true;
            continue;
        }
        const auto tier = static_cast<std::int32_t>(i);
        // An owned non-consumable counts as claimed, so it can't block the slots after it.
        state.claimed = tier <= claimedIdx || slots[i].ownedNonConsumable;
        state.ready = progressValue >= static_cast<float>(tier) && !state.claimed && !readyGiven;
        readyGiven = readyGiven || state.ready;
    }
    return states;
}

TierNumberColour GetTierNumberColour(std::int32_t tier, float progressValue,
                                     const BattlePassPlayerProgress& progress) {
    if (progressValue < static_cast<float>(tier)) {
        return TierNumberColour::Grey;
    }
    // One unclaimed track is enough for yellow, but the premium index matters only with premium.
    // At progress 4.2 with free claimed to 3 and premium to 2, tier 3 is yellow for premium
    // players and blue for others.
    if (tier > progress.claimedFreeIdx || (progress.isPremium && tier > progress.claimedPremiumIdx)) {
        return TierNumberColour::Yellow;
    }
    return TierNumberColour::Blue;
}

std::int32_t CountUnclaimedRewards(const BattlePass& season, const BattlePassPlayerProgress& progress,
                                   std::int32_t keys, const std::vector<BattlePassSlot>& free,
                                   const std::vector<BattlePassSlot>& premium) {
    const auto countTrack = [&](const std::vector<BattlePassSlot>& slots, std::int32_t claimedIdx) {
        std::int32_t count = 0;
        // The slot list and the season may differ in length; only tiers present in both are
        // counted.
        const auto n = std::min(slots.size(), season.tires.size());
        for (std::size_t i = 0; i < n; ++i) {
            if (slots[i].hasPicture && static_cast<std::int32_t>(i) > claimedIdx &&
                !slots[i].ownedNonConsumable && season.tires[i].keys <= keys) {
                ++count;
            }
        }
        return count;
    };
    auto count = countTrack(free, progress.claimedFreeIdx);
    if (progress.isPremium) {
        count += countTrack(premium, progress.claimedPremiumIdx);
    }
    return count;
}

// No value means the claim may go ahead. The order of the checks decides the message: an owned
// item on a tier not reached yet is reported as claimed, not as short of keys.
std::optional<std::string> ClaimRefusal(bool premiumTrack, bool premiumActive,
                                        const BattlePassSlotState& slot, float progressValue,
                                        std::int32_t idx) {
    if (premiumTrack && !premiumActive) {
        return "#GetPassPassFirst";
    }
    if (slot.claimed) {
        return "Already claimed!";
    }
    if (progressValue < static_cast<float>(idx)) {
        return "#GetMoreKeysToUnlock";
    }
    if (slot.ready) {
        return std::nullopt;
    }
    // Reached and unclaimed but not ready: an earlier slot holds the track's single ready mark.
    return "Claim previous item first.";
}

NextItemBar ComputeNextItemBar(const BattlePass& season, const BattlePassPlayerProgress& progress,
                               std::int32_t keys, const std::vector<bool>& freeOpen,
                               const std::vector<bool>& premiumOpen) {
    NextItemBar bar;
    const auto count = static_cast<std::int32_t>(season.tires.size());
    bar.base = progress.claimedFreeIdx;
    bar.next = AdvanceOpen(bar.base, count - 1, freeOpen);
    if (progress.isPremium) {
        const auto p = AdvanceOpen(progress.claimedPremiumIdx,
                                   static_cast<std::int32_t>(premiumOpen.size()) - 1, premiumOpen);
        // Premium takes over only when its next reward comes strictly earlier; on a tie the free
        // track stays. Base and next change together so both ends belong to one track.
        if (p < bar.next) {
            bar.base = progress.claimedPremiumIdx;
            bar.next = p;
        }
    }
    bar.from = TierKeys(season, bar.base);
    bar.to = TierKeys(season, bar.next);
    // With the last tier claimed the bar measures the first extra span instead: last threshold 60
    // and 20 keys per extra tier give 60 to 80, so 75 keys fill 0.75.
    if (bar.base >= count - 1 && season.HasExtraTires() && count > 0) {
        bar.from = season.tires.back().keys;
        bar.to = bar.from + season.keysPerExtraTire;
    }
    bar.fill = Share(keys, bar.from, bar.to);
    // Never negative, yet not capped at the span: 90 keys on a bar from 60 to 80 read 30/20 with
    // the fill held at 1.
    bar.shownKeys = std::max(keys - bar.from, 0);
    bar.spanKeys = bar.to - bar.from;
    return bar;
}

std::string FormatNextItemBar(const NextItemBar& bar, bool prependKeyIcon) {
    return std::string(prependKeyIcon ? "<sprite name=key>" : "") + std::to_string(bar.shownKeys) + "/" +
           std::to_string(bar.spanKeys);
}

// Midpoint of the range in whole numbers, rounded down for positive input: 1 and 4 give 2.
std::int32_t ExtraDropCount(std::int32_t min, std::int32_t max) {
    return (min + max) / 2;
}

} // namespace Vorn::Game::Menu

/*
 * Checks the battle-pass arithmetic and claim rules as plain function calls on small hand-built
 * seasons, with no screen or server. A key balance is first turned into a progress value on the
 * scale of tier indices; EvaluateTrack combines that value with the claimed index to give slot
 * states, and ClaimRefusal turns a state into a message or into permission. The badge count and
 * next-item bar start from the key balance instead, while the tier colours use the progress value.
 * The last tests cover what surrounds a claim: the guard against a second request, the choice of
 * claimed index and the order of presentation.
 */
#include "progression/battlepass/BattlePassClaimGuard.h"
#include "progression/battlepass/BattlePassClaimPlan.h"
#include "progression/battlepass/BattlePassProgress.h"

#include <gtest/gtest.h>

namespace Vorn::Game::Menu {
namespace {

using Lumio::Shared::Models::BattlePassTire;
using Lumio::Shared::Models::DropBucket;

// Thresholds are running totals, not steps: 10, 25, 45 means the second tier needs 15 keys more
// than the first. A positive keysPerExtra also adds one bucket with a single drop, and zero leaves
// the season without extra rewards.
BattlePass Season(std::vector<std::int32_t> thresholds, std::int32_t keysPerExtra = 0) {
    BattlePass season;
    season.id = "s1";
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        BattlePassTire tire;
        tire.keys = thresholds[i];
        tire.free.id = "CO";
        tire.premium.id = "GE";
        season.tires.push_back(tire);
    }
    season.keysPerExtraTire = keysPerExtra;
    if (keysPerExtra > 0) {
        DropBucket bucket;
        bucket.drops.emplace_back();
        bucket.drops.back().id = "GE";
        season.extraTires.push_back(bucket);
    }
    return season;
}

// Slots that hold a reward the player does not already own; tests change single fields from this
// starting point.
std::vector<BattlePassSlot> Filled(std::size_t n) {
    return std::vector<BattlePassSlot>(n, BattlePassSlot{true, false});
}

// The value field uses tier indices as its scale: -1 with no keys, 0 at the first threshold, 1 at
// the second, with fractions for the way between two thresholds.
struct KeyCase {
    std::int32_t keysPerExtra;
    std::int32_t keys;
    std::int32_t next;
    float value;
    std::int32_t keyCount;
};

TEST(BattlePassProgressTest, NextTierProgressAndKeyCountFollowTheThresholds) {
    // At 30 keys the second threshold, 25, is passed by 5 of the 20 keys up to 45, which gives 1 +
    // 5/20 = 1.25 and a key count of 5. At 9 keys it is -1 + 9/10 = -0.1. With extras of 20, 100
    // keys are 55 past the last tier; the value stops at 3.0, but the key count is not clamped and
    // stays 55.
    const KeyCase cases[] = {
        {0, 0, 0, -1.0f, 0},    // nothing reached
        {0, 9, 0, -0.1f, 9},    // partway to the first tier
        {0, 10, 1, 0.0f, 0},    // a threshold is reached at equality
        {0, 30, 2, 1.25f, 5},   // the worked example
        {0, 45, 2, 2.0f, 0},    // every tier reached
        {0, 80, 2, 2.0f, 35},   // beyond the last without extras: stays at count - 1
        {20, 50, 2, 2.25f, 5},  // extras: a quarter of the first repeat
        {20, 100, 2, 3.0f, 55}, // extras clamp at one repeat
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "keys " << c.keys << " extra " << c.keysPerExtra);
        const auto season = Season({10, 25, 45}, c.keysPerExtra);
        EXPECT_EQ(BattlePassProgress::GetNextTireIndex(season, c.keys), c.next);
        EXPECT_NEAR(BattlePassProgress::GetProgressValue(season, c.keys), c.value, 1e-5);
        EXPECT_EQ(BattlePassProgress::GetKeyCount(season, c.keys), c.keyCount);
    }
}

TEST(BattlePassProgressTest, SeasonWithoutTiersReadsNothingOutOfRange) {
    // With no tiers the next index is still 0, so a caller must check the list before using it.
    // With no threshold to subtract, the key count is the whole balance.
    const BattlePass season;
    EXPECT_EQ(BattlePassProgress::GetNextTireIndex(season, 5), 0);
    EXPECT_EQ(BattlePassProgress::GetProgressValue(season, 5), -1.0f);
    EXPECT_EQ(BattlePassProgress::GetKeyCount(season, 5), 5);
    EXPECT_EQ(BattlePassProgress::KeysToNextTier(season, 5), 0);
}

TEST(BattlePassProgressTest, BoostIsOfferedOncePastTheLastTier) {
    const auto season = Season({10, 25, 45});
    // 25 - 20 = 5 keys are missing. Past the last tier the result is zero or less, which a
    // comparison with the boost size treats as within reach.
    EXPECT_EQ(BattlePassProgress::KeysToNextTier(season, 20), 5);
    EXPECT_LE(BattlePassProgress::KeysToNextTier(season, 60), 0);
}

TEST(BattlePassTrackTest, OnlyTheLowestReachableUnclaimedRewardIsReady) {
    const auto season = Season({10, 25, 45});
    // 30 keys give 1.25, and a tier counts as reached when its index is not above that value, so
    // tiers 0 and 1 are reached and tier 2 is not.
    const auto p = BattlePassProgress::GetProgressValue(season, 30); // tiers 0 and 1 reached
    const auto states = EvaluateTrack(Filled(3), -1, p, true);
    EXPECT_TRUE(states[0].ready);
    EXPECT_FALSE(states[1].ready);
    EXPECT_FALSE(states[2].ready);
    // The first flag names the premium track and the second says whether the pass is active. An
    // empty optional, as for tier 0 below, means the claim may go ahead.
    EXPECT_EQ(ClaimRefusal(false, false, states[1], p, 1), "Claim previous item first.");
    EXPECT_EQ(ClaimRefusal(false, false, states[0], p, 0), std::nullopt);

    BattlePassPlayerProgress progress;
    // The count covers every reached and unclaimed reward, not just the one that is ready: two
    // free ones at 30 keys, and two more once the premium track is active.
    EXPECT_EQ(CountUnclaimedRewards(season, progress, 30, Filled(3), Filled(3)), 2);
    progress.isPremium = true;
    EXPECT_EQ(CountUnclaimedRewards(season, progress, 30, Filled(3), Filled(3)), 4);
}

TEST(BattlePassTrackTest, NothingReachedLeavesEveryRewardWaitingAndEveryNumberGrey) {
    const auto season = Season({10, 25, 45});
    // Zero keys give -1, which is below tier index 0, so not even the first tier is reached.
    const auto p = BattlePassProgress::GetProgressValue(season, 0);
    BattlePassPlayerProgress progress;
    for (const auto& state : EvaluateTrack(Filled(3), -1, p, true)) {
        EXPECT_FALSE(state.ready);
        EXPECT_FALSE(state.claimed);
    }
    for (std::int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(GetTierNumberColour(i, p, progress), TierNumberColour::Grey);
    }
    EXPECT_EQ(CountUnclaimedRewards(season, progress, 0, Filled(3), Filled(3)), 0);
}

TEST(BattlePassTrackTest, AnOwnedSkinCountsAsClaimedBeyondTheIndex) {
    const auto season = Season({10, 25, 45});
    auto slots = Filled(3);
    // Ownership marks the slot as claimed even though the claimed index stays at 0, so the index
    // alone does not tell what is still open.
    slots[1].ownedNonConsumable = true;
    const auto p = BattlePassProgress::GetProgressValue(season, 30);
    const auto states = EvaluateTrack(slots, 0, p, true);
    EXPECT_TRUE(states[0].claimed);
    EXPECT_TRUE(states[1].claimed);
    EXPECT_FALSE(states[1].ready);
    EXPECT_EQ(ClaimRefusal(false, false, states[1], p, 1), "Already claimed!");
    BattlePassPlayerProgress progress;
    progress.claimedFreeIdx = 0;
    // Both reached tiers are done, one by index and one by ownership, so the badge count must
    // apply the same ownership rule as EvaluateTrack.
    EXPECT_EQ(CountUnclaimedRewards(season, progress, 30, slots, Filled(3)), 0);
}

TEST(BattlePassTrackTest, InactivePremiumTrackIsLockedAndRefused) {
    const auto season = Season({10, 25, 45});
    auto slots = Filled(3);
    slots[2].hasPicture = false;
    const auto p = BattlePassProgress::GetProgressValue(season, 30);
    const auto states = EvaluateTrack(slots, -1, p, false);
    EXPECT_TRUE(states[0].locked);
    EXPECT_FALSE(states[0].ready);
    EXPECT_FALSE(states[2].touched); // an empty slot keeps its state
    // Tier 0 is reached and unclaimed, so the inactive pass is the reason given for the refusal.
    EXPECT_EQ(ClaimRefusal(true, false, states[0], p, 0), "#GetPassPassFirst");
}

TEST(BattlePassTrackTest, UnreachedRewardAsksForMoreKeys) {
    const auto season = Season({10, 25, 45});
    const auto p = BattlePassProgress::GetProgressValue(season, 30);
    const auto states = EvaluateTrack(Filled(3), 1, p, true);
    EXPECT_TRUE(states[1].claimed);
    // Both premium flags are true here, so the pass check lets the claim through; tier 2 is then
    // refused because 2 lies above the progress value of 1.25.
    EXPECT_EQ(ClaimRefusal(true, true, states[2], p, 2), "#GetMoreKeysToUnlock");
}

TEST(BattlePassTrackTest, TierNumbersTurnYellowThenBlue) {
    const auto season = Season({10, 25, 45});
    const auto p = BattlePassProgress::GetProgressValue(season, 30);
    BattlePassPlayerProgress progress;
    progress.claimedFreeIdx = 0;
    // Without the pass, the free reward alone decides: claimed gives blue, reached but waiting
    // gives yellow, and not yet reached gives grey.
    EXPECT_EQ(GetTierNumberColour(0, p, progress), TierNumberColour::Blue);
    EXPECT_EQ(GetTierNumberColour(1, p, progress), TierNumberColour::Yellow);
    EXPECT_EQ(GetTierNumberColour(2, p, progress), TierNumberColour::Grey);
    progress.isPremium = true; // the premium reward of tier 0 is still waiting
    EXPECT_EQ(GetTierNumberColour(0, p, progress), TierNumberColour::Yellow);
}

TEST(BattlePassNextItemBarTest, HeadsForTheNextOpenRewardOrTheNextRepeat) {
    auto progress = BattlePassPlayerProgress{};
    progress.claimedFreeIdx = 0;
    // With tier 0 claimed the bar runs from 10 to 25, so 18 keys fill (18 - 10) / (25 - 10) =
    // 8/15. The reward is not ready because 18 is below 25.
    const auto bar = ComputeNextItemBar(Season({10, 25, 45}), progress, 18, {false, true, true}, {});
    EXPECT_EQ(bar.base, 0);
    EXPECT_EQ(bar.next, 1);
    EXPECT_FLOAT_EQ(bar.fill, 8.0f / 15.0f);
    EXPECT_EQ(FormatNextItemBar(bar, false), "8/15");
    EXPECT_EQ(FormatNextItemBar(bar, true), "<sprite name=key>8/15");
    EXPECT_FALSE(bar.ReadyToClaim());

    progress.claimedFreeIdx = 2;
    // With all three tiers claimed the bar moves on to the extra step: 50 keys are 5 past the
    // threshold of 45, out of 20 needed.
    const auto extra = ComputeNextItemBar(Season({10, 25, 45}, 20), progress, 50, {false, false, false}, {});
    EXPECT_FLOAT_EQ(extra.fill, 0.25f);
    EXPECT_EQ(FormatNextItemBar(extra, false), "5/20");
}

TEST(BattlePassNextItemBarTest, AnEarlierPremiumRewardBecomesTheBase) {
    BattlePassPlayerProgress progress;
    progress.claimedFreeIdx = 1;
    progress.claimedPremiumIdx = -1;
    progress.isPremium = true;
    const auto bar =
        ComputeNextItemBar(Season({10, 25, 45}), progress, 12, {false, false, true}, {true, true, true});
    EXPECT_EQ(bar.base, -1);
    EXPECT_EQ(bar.next, 0);
    EXPECT_EQ(bar.from, 0);
    EXPECT_EQ(bar.to, 10);
    EXPECT_TRUE(bar.ReadyToClaim());
    // The text is not clamped: 12 keys against a goal of 10 read as 12/10.
    EXPECT_EQ(FormatNextItemBar(bar, false), "12/10");
}

TEST(BattlePassNextItemBarTest, ClaimedIndexPastTheLastTierStaysInRange) {
    // Extra rewards count on in the free index, so it can pass the tier list.
    BattlePassPlayerProgress progress;
    progress.claimedFreeIdx = 7;
    // Index 7 is past the three tiers, so the bar starts from the last threshold, 45, and ends one
    // extra step later at 45 + 20 = 65.
    const auto withExtras =
        ComputeNextItemBar(Season({10, 25, 45}, 20), progress, 50, {true, true, true}, {});
    EXPECT_EQ(withExtras.from, 45);
    EXPECT_EQ(withExtras.to, 65);
    const auto without = ComputeNextItemBar(Season({10, 25, 45}), progress, 50, {true, true, true}, {});
    // Without extras there is no further step to fill, so the bar stays empty although 50 keys are
    // more than 45.
    EXPECT_EQ(without.from, 45);
    EXPECT_EQ(without.fill, 0.0f);
}

TEST(BattlePassExtraDropTest, ShowsTheTruncatedMiddleOfTheRange) {
    // (1 + 4) / 2 is 2.5 and is cut to 2; equal ends give that same number.
    EXPECT_EQ(ExtraDropCount(1, 4), 2);
    EXPECT_EQ(ExtraDropCount(1, 2), 1);
    EXPECT_EQ(ExtraDropCount(3, 3), 3);
}

TEST(BattlePassClaimGuardTest, OneClaimPerTrackUntilItsAnswerOrTimeOut) {
    // The guard holds a claim for 10 time units unless End releases it first. The second argument
    // of TryBegin is the current time, so the test needs no clock.
    BattlePassClaimGuard guard(10);
    EXPECT_TRUE(guard.TryBegin(false, 0));
    EXPECT_FALSE(guard.TryBegin(false, 1)); // a second tap would claim the next tier
    EXPECT_TRUE(guard.TryBegin(true, 1));   // the other track has its own claim
    guard.End(false);
    EXPECT_TRUE(guard.TryBegin(false, 2));
    // The claim begun at 2 blocks until 2 + 10 = 12, with 12 itself allowed. The refused attempt
    // at 11.9 does not restart the wait, or the next line would fail.
    EXPECT_FALSE(guard.TryBegin(false, 11.9));
    EXPECT_TRUE(guard.TryBegin(false, 12)); // a lost answer stops blocking with its overlay
}

TEST(BattlePassClaimPlanTest, ClaimedIndexFallsBackOnTheScreensProgress) {
    // Four different numbers are used, so a mix-up of track or source would show. Player data,
    // when present, wins over the screen's own progress.
    BattlePassPlayerProgress progress;
    progress.claimedFreeIdx = 3;
    progress.claimedPremiumIdx = 1;
    EXPECT_EQ(ClaimedIndex(std::nullopt, progress, false), 3);
    EXPECT_EQ(ClaimedIndex(std::nullopt, progress, true), 1);
    Lumio::Shared::Models::PlayerInfo info;
    info.battlePass.claimedFreeIdx = 4;
    info.battlePass.claimedPremiumIdx = 2;
    EXPECT_EQ(ClaimedIndex(info, progress, false), 4);
    EXPECT_EQ(ClaimedIndex(info, progress, true), 2);
}

TEST(BattlePassClaimPlanTest, ChestsAreOpenedOneByOneOthersPresentedInOrder) {
    using Lumio::Shared::Models::TheoreticalItem;
    // Three rewards become four steps: the currency keeps its full amount in one step, the two
    // gold chests become two steps of one chest each, and the last chest adds one.
    const auto steps =
        PlanClaimPresentation({TheoreticalItem("GE", "currency", 100), TheoreticalItem("c_gold", "chest", 2),
                               TheoreticalItem("c_wood", "", 1)});
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_FALSE(steps[0].openChest);
    EXPECT_EQ(steps[0].item.amount, 100);
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_TRUE(steps[i].openChest);
        EXPECT_EQ(steps[i].item.id, "c_gold");
        EXPECT_EQ(steps[i].item.amount, 1);
    }
    EXPECT_TRUE(steps[3].openChest); // the class read from the id's prefix
}

} // namespace
} // namespace Vorn::Game::Menu

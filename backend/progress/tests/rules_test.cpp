/*
 * Checks the pure rules behind claims and match results: which battle-pass step is due, which
 * season a player belongs to, which trophy road item comes next, and how streaks and trophies
 * change. The functions get plain values with the time, keys or trophies passed in, so no host or
 * database is needed. Most tests walk a table of cases, where the boundary values sit next to each
 * other to pin the exact point at which a claim turns due.
 */
#include "backend/progress/BattlePassRules.h"
#include "backend/progress/MatchRules.h"
#include "backend/progress/TrophyRoadRules.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace Lumio::Backend::Progress {
namespace {

using Shared::Models::BattlePass;
using Shared::Models::BattlePassPlayerProgress;
using Shared::Models::MatchStatus;
using Shared::Models::StreakInfo;

// Tiers at 0, 10 and 20 keys; the middle free slot is empty; extras every 15 keys past 20.
BattlePass Season() {
    // Each tier lists its keys, then the free and the premium reward. An empty id marks a slot
    // without a reward, whatever its amount says.
    BattlePass season;
    season.id = "s1";
    season.keysPerExtraTire = 15;
    season.tires.resize(3);
    season.tires[0] = {0, {"CO", 100}, {"GE", 10}};
    season.tires[1] = {10, {"", 1}, {"c_wooden", 1}};
    season.tires[2] = {20, {"h_shark", 1}, {"GE", 20}};
    season.extraTires.emplace_back();
    return season;
}

TEST(BattlePassRulesTest, TheDueStepIsTheFirstReachedUnclaimedRewardOfTheTrack) {
    struct Case {
        const char* what;
        bool premium;
        bool hasPremium;
        std::int32_t claimed;
        std::int32_t keys;
        std::set<std::string> owned;
        // Extras continue the tier numbering: with three tiers, the first extra is index 3 and the
        // second index 4.
        std::int32_t index; // -1: refused
    };
    // An extra n is due at 20 + 15 * n keys, so 35 and 50; hence 49 is refused after index 3 and
    // 50 is not. In the owned hero case the claim starts after index 0, passes the empty tier 1
    // and the owned h_shark at tier 2, and so ends at index 3.
    const Case cases[] = {
        {"the first tier", false, false, -1, 0, {}, 0},
        {"an empty slot is passed over", false, false, 0, 25, {}, 2},
        {"an empty slot does not make the next tier reached", false, false, 0, 19, {}, -1},
        {"an owned hero counts as claimed", false, false, 0, 35, {"h_shark"}, 3},
        {"the first extra", false, false, 2, 35, {}, 3},
        {"extras add up", false, false, 3, 49, {}, -1},
        {"the second extra", false, false, 3, 50, {}, 4},
        {"premium without the pass", true, false, -1, 100, {}, -1},
        {"premium with the pass", true, true, 0, 10, {}, 1},
        {"premium has no extras", true, true, 2, 100, {}, -1},
    };
    const BattlePass season = Season();
    for (const Case& c : cases) {
        BattlePassPlayerProgress progress;
        progress.isPremium = c.hasPremium;
        (c.premium ? progress.claimedPremiumIdx : progress.claimedFreeIdx) = c.claimed;
        // The ownership test is passed in, which keeps the rule free of player records. The id is
        // turned into a string because this set cannot look up a string_view.
        const auto due = DueStep(season, progress, c.premium, c.keys,
                                 [&](std::string_view id) { return c.owned.contains(std::string(id)); });
        if (c.index < 0) {
            // Checked with ASSERT, since std::get throws when the variant holds the other type.
            ASSERT_TRUE(std::holds_alternative<Failure>(due)) << c.what;
            EXPECT_EQ(std::get<Failure>(due).code, 409) << c.what;
        } else {
            ASSERT_TRUE(std::holds_alternative<BattlePassStep>(due)) << c.what;
            EXPECT_EQ(std::get<BattlePassStep>(due).index, c.index) << c.what;
            // A step for an extra carries no fixed reward, so its pointer is null from index 3 on;
            // a caller has to check it before use.
            EXPECT_EQ(std::get<BattlePassStep>(due).reward == nullptr, c.index >= 3) << c.what;
        }
    }
}

TEST(BattlePassRulesTest, APlayerMovesToTheRunningSeasonWhenTheirsEnds) {
    ProgressContent content;
    BattlePass old = Season();
    old.id = "old";
    old.timeRanges.push_back({0, 1000});
    BattlePass running = Season();
    running.timeRanges.push_back({1000, 5000});
    // The list holds copies, and EnsureSeason returns a pointer into it. The result is therefore
    // compared with content.seasons[1], not with running, and is good only while the list is not
    // changed.
    content.seasons = {old, running};

    BattlePassPlayerProgress fresh;
    fresh.isPremium = true; // bought before any season was assigned
    ASSERT_EQ(EnsureSeason(fresh, content, 2000), &content.seasons[1]);
    EXPECT_TRUE(fresh.isPremium);
    EXPECT_EQ(fresh.utcValidUntil, 5000);

    // At 2000 the old season, which ended at 1000, no longer runs. The move drops the premium flag
    // and sets the claimed index from 2 to -1, so that index 0 is next in the new season.
    BattlePassPlayerProgress ended;
    ended.battlePassId = "old";
    ended.isPremium = true;
    ended.claimedFreeIdx = 2;
    ended.utcValidUntil = 1000;
    ASSERT_EQ(EnsureSeason(ended, content, 2000), &content.seasons[1]);
    EXPECT_EQ(ended.battlePassId, "s1");
    EXPECT_FALSE(ended.isPremium) << "a pass belongs to its season";
    EXPECT_EQ(ended.claimedFreeIdx, -1);

    // Starts from the result of the move above, so it already carries s1 and its end of 5000: 4000
    // is inside, 6000 is past it.
    BattlePassPlayerProgress current = ended;
    current.claimedFreeIdx = 1;
    EXPECT_EQ(EnsureSeason(current, content, 4000), &content.seasons[1]);
    EXPECT_EQ(current.claimedFreeIdx, 1) << "the own running season keeps its progress";
    EXPECT_EQ(EnsureSeason(current, content, 6000), nullptr) << "no season runs";
}

TEST(TrophyRoadRulesTest, TheFirstUnclaimedItemIsDueOnceReached) {
    Shared::Models::TrophyRoad road;
    road.items = {{0, "CO", 100}, {50, "c_wooden", 1}, {100, "unlockable_missions", 1}};
    struct Case {
        // The progress is kept as the trophy count of the last claimed item, not as an index: 50
        // means that the item at 50 is taken and the one at 100 is next.
        std::int32_t claimed;
        std::int32_t trophies;
        const char* due; // null: refused
    };
    // With 500 trophies both later items are reached, but the claim still yields the one at 50, so
    // rewards come one at a time and in order. After 100 the road is used up and no count makes
    // anything due.
    const Case cases[] = {{0, 49, nullptr},
                          {0, 50, "c_wooden"},
                          {0, 500, "c_wooden"},
                          {50, 99, nullptr},
                          {50, 100, "unlockable_missions"},
                          {100, 1000, nullptr}};
    for (const Case& c : cases) {
        const auto due = DueTrophyRoadItem(road, c.claimed, c.trophies);
        if (c.due == nullptr) {
            EXPECT_TRUE(std::holds_alternative<Failure>(due)) << c.claimed << "/" << c.trophies;
        } else {
            ASSERT_TRUE(std::holds_alternative<const Shared::Models::TrophyRoadRewardItem*>(due));
            EXPECT_EQ(std::get<0>(due)->id, c.due);
        }
    }
}

TEST(MatchRulesTest, TheWinStreakGrowsBreaksAndLapses) {
    using enum StreakInfo::Status;
    struct Case {
        StreakInfo before;
        MatchStatus outcome;
        StreakInfo after;
    };
    // A loss breaks a running streak but keeps its value of 3; only a second loss clears it to 0.
    // A win after the break starts again at 1, not at 4, and a loss at 0 has nothing to break.
    const Case cases[] = {
        {{0, Active}, MatchStatus::Won, {1, Active}},  {{3, Active}, MatchStatus::Won, {4, Active}},
        {{3, Active}, MatchStatus::Lost, {3, Broken}}, {{0, Active}, MatchStatus::Lost, {0, Active}},
        {{3, Active}, MatchStatus::Draw, {3, Active}}, {{3, Broken}, MatchStatus::Won, {1, Active}},
        {{3, Broken}, MatchStatus::Lost, {0, Active}},
    };
    for (const Case& c : cases) {
        StreakInfo streak = c.before;
        AdvanceWinStreak(streak, c.outcome);
        EXPECT_EQ(streak.value, c.after.value) << c.before.value << " then " << static_cast<int>(c.outcome);
        EXPECT_EQ(streak.status, c.after.status) << c.before.value << " then " << static_cast<int>(c.outcome);
    }
}

TEST(MatchRulesTest, TrophiesFollowEloWithinTheOutcomesBounds) {
    Shared::Models::TrophySettings settings; // factor 20, half individual, +-100
    // Narrows the loss limit so that the clamp shows: an even loss would cost 20 * 0.5 = 10 and is
    // held to 5.
    settings.eloLoseClamp = {-5, 0};
    struct Case {
        MatchStatus status;
        float opponents;
        std::int32_t trophies;
        std::int32_t change;
    };
    // With 400 trophies between the sides the weaker one is expected to score 1/11, so its win
    // gives 20 * 10/11, about 18, and the stronger side's win 20 * 1/11, about 2. A player with 3
    // trophies loses 3 and not 5, as the count does not go below zero.
    const Case cases[] = {
        {MatchStatus::Won, 100, 100, 10}, {MatchStatus::Draw, 100, 100, 0}, {MatchStatus::Lost, 100, 100, -5},
        {MatchStatus::Lost, 100, 3, -3},  {MatchStatus::Won, 500, 100, 18}, {MatchStatus::Won, 100, 500, 2},
    };
    for (const Case& c : cases) {
        PlayerOutcome outcome;
        outcome.status = c.status;
        // Team and own trophies are set equal, so the individual share in the settings does not
        // affect the expected numbers.
        outcome.teamTrophies = static_cast<float>(c.trophies);
        outcome.opponentTrophies = c.opponents;
        EXPECT_EQ(TrophyChange(settings, outcome, c.trophies), c.change)
            << static_cast<int>(c.status) << " at " << c.trophies << " against " << c.opponents;
    }
}

} // namespace
} // namespace Lumio::Backend::Progress

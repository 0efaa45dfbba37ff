/*
 * Checks the trophy road rules by plain calls on hand-made roads, with no scene or engine objects.
 * Several tests run a table of totals and of the highest claimed threshold, called M in the case
 * names, over the road from Road(). The expected values hang together: the last claimed index
 * settles the rank and the roman steps that the next-item bar shows. The claim guard is tested
 * apart from the rules, with times passed in as numbers, so no test has to wait.
 */
#include "progression/trophyroad/TrophyRoadClaimGuard.h"
#include "progression/trophyroad/TrophyRoadRules.h"

#include <gtest/gtest.h>

namespace Vorn::Game::Menu {
namespace {

namespace Rules = TrophyRoadRules;
using Lumio::Shared::Models::PlayerProfileModel;
using Lumio::Shared::Models::TrophyRoad;

/// Five items at 10, 50, 100, 200, 400; ranks begin at items 2 and 4.
TrophyRoad Road(std::vector<std::int32_t> thresholds = {10, 50, 100, 200, 400},
                std::vector<std::int32_t> ranks = {2, 4}) {
    TrophyRoad road;
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        road.items.push_back({thresholds[i], "CO", 100});
    }
    road.RankIndexes = std::move(ranks);
    return road;
}

// An item is claimable when it is the first whose threshold lies above the highest claimed one and
// the total has reached it; -1 means none. With total 120 and 10 claimed, thresholds 50 and 100
// are both reached, and the answer is index 1.
TEST(TrophyRoadRulesTest, OnlyTheFirstReachedUnclaimedItemIsClaimable) {
    const struct {
        const char* name;
        std::int32_t total;
        std::int32_t maxClaimed;
        std::int32_t claimable;
    } cases[] = {
        {"below the first threshold", 9, 0, -1},
        {"a total equal to a threshold reaches it", 10, 0, 0},
        {"with M equal to it the item is claimed", 10, 10, -1},
        {"two ready items: the first", 60, 0, 0},
        {"two ready items after one claim: the second", 120, 10, 1},
        {"everything claimed", 1000, 400, -1},
        {"a negative total reaches nothing", -5, 0, -1},
    };
    const auto road = Road();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Rules::ClaimableIndex(road, c.total, c.maxClaimed), c.claimable);
    }
}

// Threshold k sits in the middle of its 1/N of the slider. Total 30 is 20 past threshold 10, and
// the divisor is 41, one more than the gap of 40, which gives (0.5 + 20/41) / 5, about 0.198.
TEST(TrophyRoadRulesTest, SliderPositionGivesHalfASegmentPerThresholdReached) {
    const auto road = Road();
    // Must equal the number of items in the default road, since the expected positions are divided
    // by it.
    const float n = 5.0f;
    const struct {
        std::int32_t total;
        float expected;
    } cases[] = {
        {0, 0.0f},       {5, 0.5f * 5.0f / 10.0f / n}, // below the first threshold: 0.5 * T / r0 / N
        {10, 0.5f / n},                                // threshold k gives (k + 0.5) / N
        {50, 1.5f / n},  {200, 3.5f / n},
        {400, 4.5f / n}, {30, (0.5f + 20.0f / 41.0f) / n}, // between 10 and 50: one segment of width 1/N
        {-20, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_FLOAT_EQ(Rules::GetSliderPosition(road, c.total), c.expected);
    }
    // Beyond the last threshold the slider never fills; it rests on the last point.
    for (const std::int32_t total : {401, 450, 1000, 100000}) {
        SCOPED_TRACE(total);
        EXPECT_FLOAT_EQ(Rules::GetSliderPosition(road, total), (n - 0.5f) / n);
    }
    // The slider never moves back as the total grows.
    float previous = 0.0f;
    // Steps of one trophy cross all five thresholds and the stretch beyond, so a jump back at a
    // segment border would show.
    for (std::int32_t total = 0; total <= 500; ++total) {
        const float value = Rules::GetSliderPosition(road, total);
        ASSERT_GE(value, previous) << total;
        previous = value;
    }
}

// An empty road has no segment to divide by and gives 0. With one item N is 1, so its threshold
// rests at 0.5 and no total may go past that.
TEST(TrophyRoadRulesTest, SliderPositionStaysOnTheSliderForDegenerateRoads) {
    EXPECT_FLOAT_EQ(Rules::GetSliderPosition(TrophyRoad{}, 50), 0.0f);
    const auto single = Road({100}, {});
    for (const std::int32_t total : {0, 50, 100, 101, 5000}) {
        SCOPED_TRACE(total);
        const float value = Rules::GetSliderPosition(single, total);
        EXPECT_GE(value, 0.0f);
        EXPECT_LE(value, 0.5f);
    }
    // A first threshold of 0 counts no first half-segment instead of dividing by zero.
    EXPECT_FLOAT_EQ(Rules::GetSliderPosition(Road({0, 10}, {}), 0), 0.0f);
}

// The rank is the position in RankIndexes of the first start at or after the item that follows the
// last claimed one, or the last position if there is none. The last claimed index is 0 both for no
// claims and for item 0 claimed, so it cannot tell the two apart.
TEST(TrophyRoadRulesTest, RankFollowsTheLastItemOfTheClaimedRun) {
    const auto road = Road();
    const struct {
        std::int32_t maxClaimed;
        std::int32_t last;
        std::int32_t rank;
    } cases[] = {
        {0, 0, 0},   // nothing claimed: the rank after item 0
        {10, 0, 0},  // item 0 claimed
        {50, 1, 0},  // next item 2 begins rank 0's successor at index 2 -> first start >= 2 is position 0
        {100, 2, 1}, // next item 3: first start >= 3 is 4, position 1
        {400, 4, 1}, // past the last start: the last position
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxClaimed);
        EXPECT_EQ(Rules::LastClaimedIndex(road, c.maxClaimed), c.last);
        EXPECT_EQ(Rules::CurrentRank(road, c.maxClaimed), c.rank);
    }
}

// Item 0 stands out like a rank item though RankIndexes holds only 2 and 4. Steps count to the
// next start strictly after the item, so item 2 gives 4 - 2 = 2. Item 4 has no later start, and
// its negative result means that no rank follows.
TEST(TrophyRoadRulesTest, PointsOfRankItemsStandOutAndCountRomanStepsToRankUp) {
    const auto road = Road();
    const struct {
        std::int32_t index;
        float scale;
        std::int32_t steps;
        float claimedAlpha;
    } cases[] = {
        {0, 1.15f, 2, 1.0f}, {1, 0.8f, 1, 0.6f},   {2, 1.15f, 2, 1.0f},
        {3, 0.8f, 1, 0.6f},  {4, 1.15f, -5, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_FLOAT_EQ(Rules::PointScale(road, c.index), c.scale);
        EXPECT_EQ(Rules::StepsToRankUp(road, c.index), c.steps);
        EXPECT_FLOAT_EQ(Rules::PointAlpha(road, c.index, true), c.claimedAlpha);
        EXPECT_FLOAT_EQ(Rules::PointAlpha(road, c.index, false), 1.0f);
    }
}

// The prefix does not settle the card size: c_golden is big and c_cardboard small. The picture
// side is separate again, as s_top_hat is flipped on a small card.
TEST(TrophyRoadRulesTest, IdsChooseTheCardLabelAndPictureSide) {
    const struct {
        const char* id;
        bool big;
        const char* label;
        bool flipped;
    } cases[] = {
        {"h_shark", true, "Hero", true},
        {"cs_shark_pirate", true, "Costume", true},
        {"pw_roller", true, "Paint Weapon", true},
        {"ability_revive_teammates", true, "Ability", false},
        {"game_event_football", true, "Event", false},
        {"unlockable_emotes", true, nullptr, false},
        {"c_golden", true, nullptr, false},
        {"c_cardboard", false, nullptr, false},
        {"s_top_hat", false, nullptr, true},
        {"CO", false, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Rules::UsesBigCard(c.id), c.big);
        const auto label = Rules::KindLabelKey(c.id);
        EXPECT_EQ(label.has_value(), c.label != nullptr);
        // EXPECT_EQ lets the test go on after a mismatch, so both sides are checked before the
        // label is dereferenced.
        if (label && c.label != nullptr) {
            EXPECT_EQ(*label, c.label);
        }
        EXPECT_EQ(Rules::UsesFlippedPicture(c.id), c.flipped);
    }
}

// The fill runs from the last claimed threshold to the next, while the text shows the whole total:
// with 50 claimed and total 75, the fill is (75 - 50) / (100 - 50) = 0.5 and the text is 75/100.
// Once all is claimed the bar is full but not ready.
TEST(TrophyRoadRulesTest, NextItemBarShowsTheTrophiesGatheredTowardsTheNextItem) {
    const auto road = Road();
    const struct {
        const char* name;
        std::int32_t maxClaimed;
        std::int32_t total;
        float fill;
        bool ready;
        const char* text;
        const char* steps;
        std::int32_t rank;
    } cases[] = {
        {"M below the first threshold: total / r0", 0, 4, 0.4f, false, "4/10", "II", 0},
        {"at the next threshold: full and ready", 10, 50, 1.0f, true, "50/50", "II", 0},
        {"between two claimed thresholds", 50, 75, 0.5f, false, "75/100", "I", 0},
        {"a negative total reads 0", 0, -3, 0.0f, false, "0/10", "II", 0},
        {"every item claimed", 400, 420, 1.0f, false, "420", "I", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bar = Rules::ComputeNextItemBar(road, c.maxClaimed, c.total);
        EXPECT_FLOAT_EQ(bar.fill, c.fill);
        EXPECT_EQ(bar.ready, c.ready);
        EXPECT_EQ(Rules::FormatNextItemBar(bar, false), c.text);
        EXPECT_EQ(Rules::FormatRankSteps(bar), c.steps);
        EXPECT_EQ(bar.rank, c.rank);
    }
    const auto iconBar = Rules::ComputeNextItemBar(road, 0, 4);
    EXPECT_EQ(Rules::FormatNextItemBar(iconBar, true), "<sprite name=trophy>4/10");
    EXPECT_EQ(Rules::FormatNextItemBar(Rules::ComputeNextItemBar(road, 400, 420), true), "420");
}

TEST(TrophyRoadRulesTest, AFillOfExactlyTheThresholdIsNotReady) {
    // 0.999 of the way from 0 to 1000.
    const auto road = Road({1000}, {});
    EXPECT_FALSE(Rules::ComputeNextItemBar(road, 0, 999).ready);
    EXPECT_TRUE(Rules::ComputeNextItemBar(road, 0, 1000).ready);
}

// An index outside the array is pulled to the nearest end, so -1 reads entry 0 and 9 reads entry
// 4. An empty array has no entry to point at, so the result is null and needs a check before use.
TEST(TrophyRoadRulesTest, RankEntriesAreReadInsideTheirArray) {
    const std::vector<int> five{0, 1, 2, 3, 4};
    EXPECT_EQ(*Rules::RankEntry(five, 3), 3);
    EXPECT_EQ(*Rules::RankEntry(five, -1), 0);
    EXPECT_EQ(*Rules::RankEntry(five, 9), 4);
    EXPECT_EQ(Rules::RankEntry(std::vector<int>{}, 0), nullptr);
}

// Even profiles lie above the player's 1000 and odd ones below, each 100 farther than the one
// before, so nearest first means f0, f1, f2 and so on.
TEST(TrophyRoadRulesTest, NearestFriendsPreferTheSmallerDistanceEitherSide) {
    std::vector<PlayerProfileModel> profiles(30);
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        profiles[i].id = "f" + std::to_string(i);
        // Every distance from the player's 1000 is distinct: 100, 200, ... alternating sides.
        const auto distance = static_cast<std::int32_t>(100 * (i + 1));
        profiles[i].stats.totalTrophies = i % 2 == 0 ? 1000 + distance : 1000 - distance;
    }
    std::vector<const PlayerProfileModel*> all;
    for (const auto& p : profiles) {
        // These point into profiles, so that vector must not grow from here on.
        all.push_back(&p);
    }
    const auto ids = Rules::NearestFriends(all, 1000, 24);
    ASSERT_EQ(ids.size(), 24u);
    for (std::size_t i = 0; i < 24; ++i) {
        EXPECT_EQ(ids[i], "f" + std::to_string(i));
    }
    // 500 below wins over 600 above when only one may stay.
    PlayerProfileModel below;
    below.id = "below";
    below.stats.totalTrophies = 500;
    PlayerProfileModel above;
    above.id = "above";
    above.stats.totalTrophies = 1600;
    EXPECT_EQ(Rules::NearestFriends({&above, &below}, 1000, 1), std::vector<std::string>{"below"});
    EXPECT_TRUE(Rules::NearestFriends({&above, &below}, 1000, 0).empty());
}

// A claim begun at 1.0 with a limit of 10.0 still blocks at 10.9. The one begun at 11.0 has run
// out at exactly 21.0, so reaching the limit counts as over. End frees the guard without waiting
// for it.
TEST(TrophyRoadClaimGuardTest, OneClaimInFlightUntilItsAnswerOrTimeOut) {
    TrophyRoadClaimGuard guard(10.0);
    EXPECT_TRUE(guard.TryBegin(1.0));
    EXPECT_FALSE(guard.TryBegin(1.1)); // a second tap sends nothing
    EXPECT_FALSE(guard.TryBegin(10.9));
    guard.End();
    EXPECT_TRUE(guard.TryBegin(11.0));
    // An answer that never comes stops blocking with the overlay's time-out.
    EXPECT_FALSE(guard.InFlight(21.0));
    EXPECT_TRUE(guard.TryBegin(21.0));
}

} // namespace
} // namespace Vorn::Game::Menu

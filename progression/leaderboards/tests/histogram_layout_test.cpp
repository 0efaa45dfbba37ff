// The histogram panel's arithmetic: bar widths, the marker's place, bar heights and axis labels, with the
// small and empty histograms of a new board.
#include "progression/leaderboards/HistogramLayout.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace Vorn::Game::Menu::Testing {
namespace {

using Lumio::Shared::Queries::LeaderboardOrder;

// 100 bars leave 99 gaps of 2, so (1000 - 198) / 100 = 8.02. A single bar has no gap and takes the
// full width; zero bars give 0 instead of a division by zero.
TEST(HistogramLayoutTest, BarsShareTheAreaLessTheGaps) {
    EXPECT_FLOAT_EQ(HistogramLayout::BarWidth(1000, 2, 100), 8.02f);
    EXPECT_FLOAT_EQ(HistogramLayout::BarWidth(1000, 2, 1), 1000.0f);
    EXPECT_EQ(HistogramLayout::BarWidth(1000, 2, 0), 0.0f);
}

// Five boundaries make four equal spans. A score of 70 lies halfway through the second span, so (1
// + 0.5) / 4 = 0.375, and 60 sits on the third boundary, 2 / 4 = 0.5. Scores beyond either end are
// clamped to 0 or 1. Without a score, or with fewer than two boundaries, the marker goes to 1, the
// worst end.
TEST(HistogramLayoutTest, TheMarkerStandsBetweenTheBoundariesAroundTheScore) {
    // Descending boards: the best (highest) score first.
    const std::vector<float> scores{100, 80, 60, 40, 20};
    struct Case {
        std::optional<float> score;
        std::vector<float> scores;
        float expected;
    };
    for (const Case& c :
         {Case{100, scores, 0.0f}, Case{60, scores, 0.5f}, Case{70, scores, 0.375f}, Case{20, scores, 1.0f},
          Case{5, scores, 1.0f}, Case{150, scores, 0.0f}, Case{std::nullopt, scores, 1.0f},
          Case{50, {}, 1.0f}, Case{50, {40}, 1.0f}, Case{50, {60, 40}, 0.5f}}) {
        EXPECT_FLOAT_EQ(HistogramLayout::MarkerFraction(c.score, c.scores, LeaderboardOrder::Descending),
                        c.expected)
            << c.score.value_or(-1) << " over " << c.scores.size();
    }
    // An ascending board's boundaries run upwards.
    EXPECT_FLOAT_EQ(
        HistogramLayout::MarkerFraction(30, std::vector<float>{20, 40}, LeaderboardOrder::Ascending), 0.5f);
}

// A bar's height is the minimum plus its share of the range: 5 of 10 gives 2.5 + 0.5 x 100 = 52.5.
// An empty first or last bucket counts as one player, so 1 of 10 gives 12.5, and with a largest
// count of 0 it reaches the full 102.5. An empty inner bucket gets 0, not even the minimum.
TEST(HistogramLayoutTest, BarsGrowToTheirShareAndEmptyInnerBarsStayFlat) {
    struct Case {
        std::int32_t count;
        std::size_t bucket;
        std::int32_t largest;
        float expected;
    };
    // 4 buckets, bars from 2.5 to 102.5.
    for (const Case& c :
         {Case{10, 1, 10, 102.5f}, Case{5, 2, 10, 52.5f}, Case{0, 1, 10, 0.0f}, Case{0, 0, 10, 12.5f},
          Case{0, 3, 10, 12.5f}, Case{0, 0, 0, 102.5f}, Case{0, 3, 0, 102.5f}, Case{0, 2, 0, 0.0f}}) {
        EXPECT_FLOAT_EQ(HistogramLayout::BarTargetHeight(c.count, c.bucket, 4, c.largest, 2.5f, 102.5f),
                        c.expected)
            << c.count << " in " << c.bucket << " of largest " << c.largest;
    }
}

// The end labels come from the given minimum and maximum, 0.4 and 300.2, rounded to 0 and 300;
// reversing swaps them. The middle one of three labels reads the middle boundary, 61.5, rounded to
// 62.
TEST(HistogramLayoutTest, AxisLabelsReadTheEndsAndTheBoundariesBetween) {
    const std::vector<float> scores{100.5f, 80, 61.5f, 40, 20};
    struct Case {
        std::size_t index;
        bool reversed;
        std::optional<float> expected;
    };
    for (const Case& c : {Case{0, false, 300.0f}, Case{2, false, 0.0f}, Case{1, false, 62.0f},
                          Case{0, true, 0.0f}, Case{2, true, 300.0f}, Case{1, true, 62.0f}}) {
        EXPECT_EQ(HistogramLayout::AxisLabelValue(c.index, 3, c.reversed, 0.4f, 300.2f, scores), c.expected)
            << c.index << (c.reversed ? " reversed" : "");
    }
    EXPECT_EQ(HistogramLayout::AxisLabelValue(1, 4, false, 0, 10, std::vector<float>{5}), std::nullopt)
        << "no read out of range with one score";
    EXPECT_EQ(HistogramLayout::AxisLabelValue(1, 4, false, 0, 10, std::vector<float>{}), std::nullopt);
    // A lone label shows the maximum. 10.5 becomes 10 while 61.5 above becomes 62: halves go to
    // the even neighbour.
    EXPECT_EQ(HistogramLayout::AxisLabelValue(0, 1, false, 0, 10.5f, std::vector<float>{}), 10.0f);
}

} // namespace
} // namespace Vorn::Game::Menu::Testing

/*
 * Runs BuildHistogram over small boards and compares the range, the counts per part and the cuts
 * between parts, which number one more than the parts.
 */
#include "backend/leaderboards/Histogram.h"

#include <gtest/gtest.h>
#include <vector>

namespace Lumio::Backend::Leaderboards {
namespace {

// For 100 to 500 in 4 parts each part is 100 wide: 500 falls in part 0 and 300, being 200 below
// the best, in part 2. The worst score, 100, would land in part 4 and is kept in the last one,
// giving {1, 0, 1, 1}. Scores are listed best first, so they ascend when lower is better.
TEST(HistogramTest, CutsTheScoreRangeIntoEqualPartsBestFirst) {
    struct Case {
        const char* name;
        std::vector<double> scores;
        std::uint8_t granularity;
        bool descending;
        float minScore, maxScore;
        std::vector<std::int32_t> granules;
        std::vector<float> boundaries;
    } cases[] = {
        {"higher is better", {500, 300, 100}, 4, true, 100, 500, {1, 0, 1, 1}, {500, 400, 300, 200, 100}},
        {"lower is better", {100, 300, 500}, 4, false, 100, 500, {1, 0, 1, 1}, {100, 200, 300, 400, 500}},
        {"a score on a cut opens the next part", {10, 5, 0}, 2, true, 0, 10, {1, 2}, {10, 5, 0}},
        {"equal scores all fall in the first part", {7, 7}, 3, true, 7, 7, {2, 0, 0}, {7, 7, 7, 7}},
        {"an empty board", {}, 2, true, 0, 0, {0, 0}, {0, 0, 0}},
        {"negative daily changes", {-20, 20}, 2, true, -20, 20, {1, 1}, {20, 0, -20}},
    };
    for (const Case& c : cases) {
        const Histogram histogram = BuildHistogram(c.scores, c.granularity, c.descending);
        EXPECT_EQ(histogram.minScore, c.minScore) << c.name;
        EXPECT_EQ(histogram.maxScore, c.maxScore) << c.name;
        EXPECT_EQ(histogram.granules, c.granules) << c.name;
        EXPECT_EQ(histogram.boundaries, c.boundaries) << c.name;
    }
}

} // namespace
} // namespace Lumio::Backend::Leaderboards

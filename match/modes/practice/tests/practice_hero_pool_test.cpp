// The dummies' fallback hero list: distinct ids drawn from the catalog, stopping when they run out.

#include "match/modes/practice/PracticeRoomManager.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

struct FillCase {
    const char* name;
    std::vector<std::string> start;
    std::vector<std::string_view> pool;
    std::size_t expectedSize;
};

class FillDistinctTest : public ::testing::TestWithParam<FillCase> {};

// Each row fills a fresh copy of its start list 50 times, because one random fill could satisfy
// the checks by luck. In the RepeatedIdsCountOnce row the pool holds h_a three times and h_b once,
// so a count of 2 must always end with both ids.
TEST_P(FillDistinctTest, HoldsDistinctPoolIdsUpToTheCount) {
    const FillCase& row = GetParam();
    for (int draw = 0; draw < 50; ++draw) {
        std::vector<std::string> list = row.start;
        PracticeRoomManager::FillDistinct(list, row.pool, 2);
        // The fatal form matters: std::equal below reads as many elements from the list as the
        // start list has, so a shorter list would be read past its end.
        ASSERT_EQ(list.size(), row.expectedSize);
        EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size()) << "ids repeat";
        EXPECT_TRUE(std::equal(row.start.begin(), row.start.end(), list.begin())) << "kept ids changed";
        // Checks only the added tail, since the kept ids need not be in the pool: h_x and h_y in
        // the last row are not.
        for (std::size_t i = row.start.size(); i < list.size(); ++i) {
            EXPECT_NE(std::find(row.pool.begin(), row.pool.end(), list[i]), row.pool.end());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pools, FillDistinctTest,
    ::testing::Values(FillCase{"ManyHeroes", {}, {"h_a", "h_b", "h_c", "h_d"}, 2},
                      FillCase{"RepeatedIdsCountOnce", {}, {"h_a", "h_a", "h_a", "h_b"}, 2},
                      FillCase{"OneDistinctIdStopsAtOne", {}, {"h_a", "h_a"}, 1},
                      FillCase{"EmptyCatalogAddsNothing", {}, {}, 0},
                      FillCase{"AnIdAlreadyListedIsNotAddedAgain", {"h_a"}, {"h_a"}, 1},
                      FillCase{"TopsUpAPartialList", {"h_a"}, {"h_a", "h_b"}, 2},
                      FillCase{"AFullListStaysAsItIs", {"h_x", "h_y"}, {"h_a"}, 2}),
    [](const auto& row) { return std::string(row.param.name); });

// Guards against a fill that favours part of the pool, for example one that takes the first two
// ids each time, which the size and distinctness checks above would accept.
TEST(FillDistinctDrawTest, DrawsEveryIdOfThePoolOverManyFills) {
    const std::array<std::string_view, 4> pool{"h_a", "h_b", "h_c", "h_d"};
    std::set<std::string> seen;
    for (int draw = 0; draw < 200; ++draw) {
        std::vector<std::string> list;
        PracticeRoomManager::FillDistinct(list, pool, 2);
        seen.insert(list.begin(), list.end());
    }
    // Comparing sizes is enough because the pool's four ids differ and the parameterised test
    // already shows that additions come from the pool.
    EXPECT_EQ(seen.size(), pool.size());
}

} // namespace
} // namespace Vorn::Gameplay

#include "models/utility/Fields.h"
#include "models/utility/RandomBoolDrop.h"
#include "models/utility/RandomDrop.h"
#include "models/utility/RandomIntDrop.h"
#include "models/utility/RandomStringDrop.h"
#include "utility_log_capture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Lumio::Utility {
namespace {

using Testing::LogCapture;

// Hands out fixed unit draws so that the walk over the weights can be checked exactly.
class FixedDraws : public Random {
public:
    explicit FixedDraws(std::vector<double> draws) : Random(0), draws_(std::move(draws)) {}
    double NextDouble() override { return draws_[next_++ % draws_.size()]; }

private:
    std::vector<double> draws_;
    std::size_t next_ = 0;
};

RandomIntDrop TableOf(std::vector<float> weights) {
    std::vector<int> drops;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        drops.push_back(static_cast<int>(i) * 10);
    }
    return RandomIntDrop(std::move(drops), std::move(weights));
}

struct WalkCase {
    const char* name;
    std::vector<float> weights;
    double draw;
    int expected;
};

TEST(RandomDropTest, DrawLandsOnTheEntryWhoseWeightCoversIt) {
    const std::vector<WalkCase> cases = {
        {"first quarter", {1, 1, 2}, 0.1, 0},
        {"boundary goes to the earlier entry", {1, 1, 2}, 0.25, 0},
        {"just past the boundary", {1, 1, 2}, 0.2500001, 1},
        {"second boundary", {1, 1, 2}, 0.5, 1},
        {"top of the range", {1, 1, 2}, 0.9999999, 2},
        {"zero draw", {1, 1, 2}, 0.0, 0},
        {"all zero weights", {0, 0, 0}, 0.7, 0},
        {"a zero draw lands on a leading zero weight", {0, 1}, 0.0, 0},
        {"leading zero weight, later draw", {0, 1}, 0.5, 1},
        {"one entry of weight zero", {0}, 0.9, 0},
        {"zero weight in the middle is never drawn", {1, 0, 1}, 0.5, 0},
        {"zero weight in the middle, later draw", {1, 0, 1}, 0.5000001, 2},
    };
    for (const WalkCase& c : cases) {
        RandomIntDrop table = TableOf(c.weights);
        table.seed = std::make_shared<FixedDraws>(std::vector<double>{c.draw});
        EXPECT_EQ(table.DropIndex(), c.expected) << c.name;
    }
}

TEST(RandomDropTest, RoundingOfTheSingleTotalFallsBackToTheLastPositiveEntry) {
    // 1 + 0.6 ulp rounds up to 1 + 1 ulp in single precision, so a draw near 1 outlasts every weight.
    const float tiny = 0.6f * std::ldexp(1.0f, -23);
    RandomIntDrop table = TableOf({1.0f, tiny, 0.0f});
    table.seed = std::make_shared<FixedDraws>(std::vector<double>{1.0 - std::ldexp(1.0, -30)});
    EXPECT_EQ(table.DropIndex(), 1);
    EXPECT_EQ(table.Drop(), 10);
}

TEST(RandomDropTest, WeightsOneOneTwoDrawInProportion) {
    RandomIntDrop table = TableOf({1, 1, 2});
    table.seed = std::make_shared<Random>(1234);
    int counts[3] = {0, 0, 0};
    const int draws = 40000;
    for (int i = 0; i < draws; ++i) {
        const int index = table.DropIndex();
        ASSERT_GE(index, 0);
        ++counts[index];
    }
    EXPECT_NEAR(counts[0] / double(draws), 0.25, 0.015);
    EXPECT_NEAR(counts[1] / double(draws), 0.25, 0.015);
    EXPECT_NEAR(counts[2] / double(draws), 0.5, 0.015);
}

TEST(RandomDropTest, EmptyTableDrawsNothing) {
    LogCapture log;
    RandomStringDrop strings;
    EXPECT_EQ(strings.DropIndex(), -1);
    EXPECT_EQ(strings.Drop(), "");
    RandomBoolDrop bools;
    EXPECT_FALSE(bools.Drop());
    EXPECT_TRUE(log.Lines().empty());
}

TEST(RandomDropTest, MismatchedListsDrawNothingAndLogEveryDraw) {
    LogCapture log;
    RandomIntDrop table({5, 6}, {1, 1, 1});
    EXPECT_EQ(table.DropIndex(), -1);
    EXPECT_EQ(table.Drop(), 0);
    EXPECT_EQ(table.DropAndRemove(), 0);
    EXPECT_EQ(table.Count(), 2);
    const LogCapture::Line expected{LogType::Error,
                                    "Random Drop is invalid, weights count should be equal to drops"};
    EXPECT_EQ(log.Lines(), (std::vector<LogCapture::Line>{expected, expected, expected}));

    table.weights.pop_back(); // mended
    log.Clear();
    EXPECT_GE(table.DropIndex(), 0);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(RandomDropTest, DropAndRemoveTakesTheChosenEntryOut) {
    RandomIntDrop table({7, 8, 9}, {1, 2, 3});
    table.seed = std::make_shared<FixedDraws>(std::vector<double>{0.4}); // 2.4 of 6: the middle entry
    EXPECT_EQ(table.DropAndRemove(), 8);
    EXPECT_EQ(table.drops, (std::vector<int>{7, 9}));
    EXPECT_EQ(table.weights, (std::vector<float>{1, 3}));
}

TEST(RandomDropTest, DropAndRemoveNeverRepeatsAnEntryEqualToTheDefault) {
    RandomIntDrop table({0, 1}, {1, 1});
    table.seed = std::make_shared<Random>(99);
    std::vector<int> drawn = {table.DropAndRemove(), table.DropAndRemove()};
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{0, 1}));
    EXPECT_EQ(table.Count(), 0);
}

TEST(RandomDropTest, SetWeightChangesOnlyTheFirstEqualEntry) {
    RandomStringDrop table({"a", "b", "a"}, {1, 1, 1});
    EXPECT_EQ(table.SetWeight("a", 5), 0);
    EXPECT_EQ(table.weights, (std::vector<float>{5, 1, 1}));
    EXPECT_EQ(table.SetWeight("z", 9), -1);
    EXPECT_EQ(table.weights, (std::vector<float>{5, 1, 1}));
}

TEST(RandomDropTest, RemoveIndexOutsideTheListsFails) {
    RandomIntDrop table({1, 2}, {1, 1});
    for (const int index : {-1, 2}) {
        const Result<void> result = table.RemoveIndex(index);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.GetError().kind, ErrorKind::ArgumentOutOfRange);
    }
    EXPECT_TRUE(table.RemoveIndex(0));
    EXPECT_EQ(table.drops, (std::vector<int>{2}));
    EXPECT_EQ(table.weights, (std::vector<float>{1}));
}

TEST(RandomDropTest, AddClearAndDeserializingReplaceTheLists) {
    RandomIntDrop table;
    table.Add(3, 0.5f);
    table.Add(4, 1.5f);
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table.weights, (std::vector<float>{0.5f, 1.5f}));
    table.OnDeserializingMethod();
    EXPECT_EQ(table.Count(), 0);
    EXPECT_TRUE(table.weights.empty());
}

TEST(RandomDropTest, SerializesItsTwoListsUnderTheirNames) {
    const RandomIntDrop table({4}, {2});
    std::vector<std::string> names;
    VisitFields(table, [&](std::string_view name, const auto&) { names.emplace_back(name); });
    EXPECT_EQ(names, (std::vector<std::string>{"drops", "weights"}));
}

TEST(RandomDropTest, WithoutSeedDrawsFromTheThreadGenerator) {
    RandomGenerator::Reset(5);
    RandomIntDrop table = TableOf({1, 1, 2});
    Random expected(RandomGenerator::Local()); // a copy continues the same sequence
    const double draw = expected.NextDouble();
    const int index = table.DropIndex();
    EXPECT_EQ(index, draw * 4 <= 1 ? 0 : draw * 4 <= 2 ? 1 : 2);
    RandomGenerator::Reset();
}

} // namespace
} // namespace Lumio::Utility

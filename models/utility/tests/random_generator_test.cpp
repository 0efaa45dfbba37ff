#include "models/utility/DefaultRangeSource.h"
#include "models/utility/Random.h"
#include "models/utility/RandomGenerator.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace Lumio::Utility {
namespace {

class RandomGeneratorTest : public ::testing::Test {
protected:
    void TearDown() override { RandomGenerator::Reset(); }
};

// Replays given integer draws and records the ranges asked for.
class ScriptedSource : public IRangeSource {
public:
    explicit ScriptedSource(std::vector<int> draws) : draws_(std::move(draws)) {}
    int Range(int min, int max) override {
        ranges.emplace_back(min, max);
        return draws_[next_++ % draws_.size()];
    }
    float Range(float min, float) override { return min; }

    std::vector<std::pair<int, int>> ranges;

private:
    std::vector<int> draws_;
    std::size_t next_ = 0;
};

TEST(RandomTest, SequenceIsFixedByTheSeed) {
    // xoshiro128** seeded through SplitMix64, from an independent implementation.
    struct Case {
        std::int32_t seed;
        std::vector<std::uint32_t> outputs;
    };
    const std::vector<Case> cases = {
        {0, {3737715805u, 2584255861u, 2876756834u, 3286328325u}},
        {42, {1776835114u, 4165204688u, 17111135u, 2317295270u}},
        {-1, {331202089u, 2303545133u, 2732085799u, 1755962312u}},
    };
    for (const Case& c : cases) {
        Random random(c.seed);
        std::vector<std::uint32_t> outputs;
        for (std::size_t i = 0; i < c.outputs.size(); ++i) {
            outputs.push_back(random.NextUInt32());
        }
        EXPECT_EQ(outputs, c.outputs) << "seed " << c.seed;
    }
    EXPECT_DOUBLE_EQ(Random(42).NextDouble(), 0.4137016681565887);
    Random seven(7);
    EXPECT_EQ(seven.Next(), 900548384);
    EXPECT_EQ(seven.Next(), 777162962);
}

TEST(RandomTest, RangesStayInsideTheirBounds) {
    Random random(3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Next(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
        const double unit = random.NextDouble();
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
        ASSERT_GE(random.Next(), 0);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(-5), 0);
    EXPECT_EQ(random.Next(4, 4), 4);
    EXPECT_EQ(random.Next(9, 4), 9);
    const int wide = random.Next(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST_F(RandomGeneratorTest, RandomStringDrawsEachCharacterFromTheRangeSource) {
    auto source = std::make_shared<ScriptedSource>(std::vector<int>{0, 25, 3, 1, 24});
    RandomGenerator::SetRangeSource(source);
    const Result<std::string> text = RandomGenerator::RandomString(5, RandomGenerator::UpperCase);
    ASSERT_TRUE(text);
    EXPECT_EQ(text.Value(), "AZDBY");
    EXPECT_EQ(source->ranges, (std::vector<std::pair<int, int>>(5, {0, 26})));
}

TEST_F(RandomGeneratorTest, RandomStringOfTheDefaultSet) {
    RandomGenerator::Reset(11);
    const Result<std::string> text = RandomGenerator::RandomString(16);
    ASSERT_TRUE(text);
    EXPECT_EQ(text.Value().size(), 16u);
    EXPECT_TRUE(std::all_of(text.Value().begin(), text.Value().end(), [](char c) {
        return RandomGenerator::AlphaNumeric.find(c) != std::string_view::npos;
    }));
    const Result<std::string> empty = RandomGenerator::RandomString(0, "");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty.Value(), "");
}

TEST_F(RandomGeneratorTest, RandomStringRefusesWhatItCannotBuild) {
    for (const auto& [length, chars] : std::vector<std::pair<int, std::string>>{{-1, "AB"}, {3, ""}}) {
        const Result<std::string> text = RandomGenerator::RandomString(length, chars);
        ASSERT_FALSE(text) << length;
        EXPECT_EQ(text.GetError().kind, ErrorKind::ArgumentOutOfRange);
    }
}

TEST_F(RandomGeneratorTest, RandomStringNeverReadsPastTheCharactersOfAStraySource) {
    RandomGenerator::SetRangeSource(std::make_shared<ScriptedSource>(std::vector<int>{7, -1}));
    const Result<std::string> text = RandomGenerator::RandomString(2, "xy");
    ASSERT_TRUE(text);
    EXPECT_EQ(text.Value(), "xx");
}

TEST_F(RandomGeneratorTest, DefaultRangesKeepTheirBounds) {
    RandomGenerator::Reset(21);
    std::set<int> ints;
    for (int i = 0; i < 1000; ++i) {
        const int value = RandomGenerator::Range(0, 4);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 4);
        ints.insert(value);
        const float f = RandomGenerator::Range(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
    }
    EXPECT_EQ(ints.size(), 4u);
    EXPECT_EQ(RandomGenerator::Range(6, 6), 6);
    EXPECT_EQ(RandomGenerator::Range(3.0f, 3.0f), 3.0f);
}

TEST_F(RandomGeneratorTest, PluggedSourceServesRangesAndNullRestoresTheDefault) {
    auto source = std::make_shared<ScriptedSource>(std::vector<int>{42});
    RandomGenerator::SetRangeSource(source);
    EXPECT_EQ(RandomGenerator::Range(0, 100), 42);
    EXPECT_EQ(RandomGenerator::Range(7.0f, 9.0f), 7.0f);
    RandomGenerator::SetRangeSource(nullptr);
    EXPECT_LT(RandomGenerator::Range(0, 2), 2);
    EXPECT_EQ(source->ranges.size(), 1u);
}

TEST_F(RandomGeneratorTest, EachThreadIsSeededFromGlobalInTurn) {
    RandomGenerator::Reset(77);
    Random global(77);
    const std::int32_t firstSeed = global.Next();
    const std::int32_t secondSeed = global.Next();

    auto firstDrawOfANewThread = [] {
        double draw = 0;
        const Random* address = nullptr;
        std::thread thread([&] {
            address = &RandomGenerator::Local();
            EXPECT_EQ(address, &RandomGenerator::Local());
            draw = RandomGenerator::Local().NextDouble();
        });
        thread.join();
        return draw;
    };
    EXPECT_EQ(firstDrawOfANewThread(), Random(firstSeed).NextDouble());
    EXPECT_EQ(firstDrawOfANewThread(), Random(secondSeed).NextDouble());
}

TEST_F(RandomGeneratorTest, ResetReseedsAThreadGeneratorInPlace) {
    Random& before = RandomGenerator::Local();
    RandomGenerator::Reset(5);
    Random& after = RandomGenerator::Local();
    EXPECT_EQ(&before, &after);
    Random global(5);
    EXPECT_EQ(after.NextDouble(), Random(global.Next()).NextDouble());
}

} // namespace
} // namespace Lumio::Utility

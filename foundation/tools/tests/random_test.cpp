#include "engine/math/Random.h"
#include "foundation/tools/ToolsErrors.h"
#include "foundation/tools/ToolsRandom.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <list>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace SharedUtility {
namespace {

using Engine::Random;

class RandomTest : public ::testing::Test {
protected:
    RandomTest() {
        Tools::ResetRandomSeedStates();
        Random::InitState(1234);
    }
    ~RandomTest() override {
        Tools::ResetRandomSeedStates();
        Random::InitState(0);
    }

    /// The draws the generator would give from the current state, without disturbing it.
    static std::vector<std::int32_t> Upcoming(std::int32_t min, std::int32_t max, int count) {
        const auto saved = Random::GetState();
        std::vector<std::int32_t> draws;
        for (int i = 0; i < count; ++i) {
            draws.push_back(Random::Range(min, max));
        }
        Random::SetState(saved);
        return draws;
    }

    const std::vector<std::string> names{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
};

TEST_F(RandomTest, PlainPicksUseOneDrawAndGiveTheDefaultForNothing) {
    const auto expected = Upcoming(0, 10, 1)[0];
    EXPECT_EQ(Tools::RandomElement(names), names[static_cast<std::size_t>(expected)]);

    const auto before = Random::GetState();
    EXPECT_EQ(Tools::RandomElement(std::vector<std::string>{}), "");
    const std::vector<int>* none = nullptr;
    EXPECT_EQ(Tools::RandomElement(none), 0);
    EXPECT_EQ(Random::GetState(), before) << "no draw for an empty or null input";

    const std::array<int, 1> one{42};
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Tools::RandomElement(one), 42);
    }
}

TEST_F(RandomTest, FilteredPickCallsThePredicateOncePerElementThenDrawsOnce) {
    const std::vector<int> values{1, 2, 3, 4, 5, 6};
    int calls = 0;
    const auto expected = Upcoming(0, 3, 1)[0];
    const int picked = Tools::RandomElement(values, [&calls](int v) {
        ++calls;
        return v % 2 == 0;
    });
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(picked, 2 * (expected + 1));

    EXPECT_EQ(Tools::RandomElement(values, [](int) { return false; }), 0);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Tools::RandomElement(values, [](int v) { return v == 5; }), 5);
    }
    calls = 0;
    EXPECT_EQ(Tools::RandomElement(std::vector<int>{}, [&calls](int) { return ++calls > 0; }), 0);
    EXPECT_EQ(calls, 0);
}

TEST_F(RandomTest, NestedFilteredPicksBorrowTheirOwnScratchLists) {
    const std::vector<int> outer{1, 2, 3, 4};
    const std::vector<int> inner{10, 20};
    for (int i = 0; i < 20; ++i) {
        const int picked = Tools::RandomElement(outer, [&inner](int v) {
            return Tools::RandomElement(inner, [](int w) { return w == 20; }) == 20 && v > 2;
        });
        EXPECT_TRUE(picked == 3 || picked == 4) << picked;
    }
}

TEST_F(RandomTest, WindowedPicksStayInTheirWindow) {
    struct Case {
        std::int32_t start;
        std::int32_t count;
        std::int32_t low;
        std::int32_t high; // exclusive
    };
    for (const Case& c : {Case{0, 2, 0, 2}, Case{3, 4, 3, 7}, Case{8, 7, 8, 10}, Case{0, 100, 0, 10},
                          Case{0, std::numeric_limits<std::int32_t>::max(), 0, 10}}) {
        std::set<std::string> seen;
        for (int i = 0; i < 300; ++i) {
            seen.insert(Tools::RandomElement(names, c.start, c.count));
        }
        std::set<std::string> window(names.begin() + c.low, names.begin() + c.high);
        EXPECT_EQ(seen, window) << c.start << "+" << c.count;
    }
}

TEST_F(RandomTest, WindowedPicksPastTheEndGiveTheDefaultWithoutDrawing) {
    const auto before = Random::GetState();
    EXPECT_EQ(Tools::RandomElement(names, 10, 3, 77), "");
    EXPECT_EQ(Tools::RandomElement(std::vector<int>{}, 0, 3), 0);
    const std::vector<int>* none = nullptr;
    EXPECT_EQ(Tools::RandomElement(none, 0, 3, 5), 0);
    EXPECT_EQ(Tools::GetRandomElement(std::list<int>{}, 0, 3, 5), 0);
    EXPECT_EQ(Random::GetState(), before);
    EXPECT_TRUE(Tools::RandomSeedStates().empty());
}

TEST_F(RandomTest, WindowedPicksRefuseANegativeStartAndKeepTheirSeedPairMatched) {
    EXPECT_THROW(Tools::RandomElement(names, -1, 3), ArgumentError);
    EXPECT_THROW(Tools::RandomElement(names, 2, -5, 9), ArgumentError);
    EXPECT_TRUE(Tools::RandomSeedStates().empty());
}

TEST_F(RandomTest, SeededPicksRepeatAndLeaveTheGlobalSequenceAlone) {
    const auto untouched = Upcoming(0, 1000, 3);

    Random::InitState(42);
    const auto seededIndex = Random::Range(0, 10);
    Random::InitState(1234);

    const std::list<std::string> sequence(names.begin(), names.end());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Tools::RandomElement(names, 0, 10, 42), names[static_cast<std::size_t>(seededIndex)]);
        EXPECT_EQ(Tools::GetRandomElement(sequence, 0, 10, 42), names[static_cast<std::size_t>(seededIndex)]);
    }
    EXPECT_EQ(Upcoming(0, 1000, 3), untouched) << "a plain pick afterwards is the one it would have been";
    EXPECT_TRUE(Tools::RandomSeedStates().empty());

    // Seed 0 draws from the generator as it stands.
    const auto next = Upcoming(0, 10, 1)[0];
    EXPECT_EQ(Tools::RandomElement(names, 0, 10, 0), names[static_cast<std::size_t>(next)]);
}

TEST_F(RandomTest, SeededPicksAndShufflesAreFixedOnEveryMachine) {
    EXPECT_EQ(Tools::RandomElement(names, 0, 10, 42), "j");
    EXPECT_EQ(Tools::RandomElement(names, 2, 7, 7), "e");
    Random::InitState(1234);
    std::vector<int> values{0, 1, 2, 3, 4, 5};
    Tools::Shuffle(values);
    EXPECT_EQ(values, (std::vector<int>{1, 5, 0, 2, 3, 4}));
}

TEST_F(RandomTest, SeedPairsNest) {
    const auto outer = Upcoming(0, 1000, 2);
    Random::InitState(5);
    const auto five = Upcoming(0, 1000, 2);

    Random::InitState(1234);
    Tools::BeginRandomSeed(5);
    EXPECT_EQ(Random::Range(0, 1000), five[0]);
    Tools::BeginRandomSeed(9);
    Random::Range(0, 1000);
    EXPECT_EQ(Tools::RandomSeedStates().size(), 2u);
    Tools::EndRandomSeed();
    EXPECT_EQ(Random::Range(0, 1000), five[1]);
    Tools::EndRandomSeed();
    EXPECT_EQ(Upcoming(0, 1000, 2), outer);
}

TEST_F(RandomTest, ASeedOfZeroIsDrawnAfterSavingSoTheSequenceIsUntouched) {
    const auto outer = Upcoming(0, 1000, 2);
    Tools::BeginRandomSeed(0);
    Random::Range(0, 1000);
    Tools::EndRandomSeed();
    EXPECT_EQ(Upcoming(0, 1000, 2), outer);
}

TEST_F(RandomTest, EndingWithoutABeginIsAnInvalidOperation) {
    EXPECT_THROW(Tools::EndRandomSeed(), InvalidOperationError);
}

// A sequence that counts the reads of its elements, to show a pick walks it once.
struct CountingReads {
    struct iterator {
        using value_type = int;
        using difference_type = std::ptrdiff_t;
        std::set<int>::const_iterator at;
        int* reads = nullptr;
        int operator*() const {
            ++*reads;
            return *at;
        }
        iterator& operator++() {
            ++at;
            return *this;
        }
        void operator++(int) { ++at; }
        bool operator==(const iterator& other) const { return at == other.at; }
    };
    const std::set<int>* values;
    int* reads;
    iterator begin() const { return {values->begin(), reads}; }
    iterator end() const { return {values->end(), reads}; }
};

TEST_F(RandomTest, SequencePicksEnumerateOnceInOrder) {
    const std::set<int> values{30, 10, 20};
    const auto expected = Upcoming(0, 3, 1)[0];
    EXPECT_EQ(Tools::GetRandomElement(values), 10 * (expected + 1));
    int enumerated = 0;
    Tools::GetRandomElement(CountingReads{&values, &enumerated});
    EXPECT_EQ(enumerated, 3);
    const std::set<int>* none = nullptr;
    EXPECT_EQ(Tools::GetRandomElement(none), 0);
}

TEST_F(RandomTest, ShuffleIsSattolosDrawingBelowEachIndex) {
    std::vector<int> values(6);
    std::iota(values.begin(), values.end(), 0);
    // Replay: for i from 5 down to 1, j in [0, i).
    std::vector<int> expected = values;
    const auto saved = Random::GetState();
    for (int i = 5; i >= 1; --i) {
        std::swap(expected[static_cast<std::size_t>(i)],
                  expected[static_cast<std::size_t>(Random::Range(0, i))]);
    }
    Random::SetState(saved);
    Tools::Shuffle(values);
    EXPECT_EQ(values, expected);
}

TEST_F(RandomTest, ShuffleMakesOneCycleSoNothingStaysInPlace) {
    for (int n = 2; n <= 7; ++n) {
        for (int round = 0; round < 50; ++round) {
            std::vector<int> values(static_cast<std::size_t>(n));
            std::iota(values.begin(), values.end(), 0);
            Tools::Shuffle(values);
            int length = 0;
            int at = 0;
            do {
                at = values[static_cast<std::size_t>(at)];
                ++length;
            } while (at != 0);
            EXPECT_EQ(length, n) << "one cycle through all " << n;
        }
    }
    std::vector<int> empty;
    std::array<int, 1> one{5};
    const auto before = Random::GetState();
    Tools::Shuffle(empty);
    Tools::Shuffle(one);
    EXPECT_EQ(one[0], 5);
    EXPECT_EQ(Random::GetState(), before);
}

TEST_F(RandomTest, ShuffleReachesEveryCycleEvenly) {
    std::map<std::vector<int>, int> counts;
    for (int round = 0; round < 6000; ++round) {
        std::vector<int> values{0, 1, 2, 3};
        Tools::Shuffle(values);
        ++counts[values];
    }
    EXPECT_EQ(counts.size(), 6u) << "(4 - 1)! cycles";
    for (const auto& [order, count] : counts) {
        EXPECT_NEAR(count, 1000, 150);
    }
}

TEST_F(RandomTest, ChancesCompareOneDrawWithThePercentage) {
    for (int i = 0; i < 500; ++i) {
        EXPECT_FALSE(Tools::RandomChance(0));
        EXPECT_TRUE(Tools::RandomChance(100));
        EXPECT_FALSE(Tools::RandomChance(-5));
        EXPECT_TRUE(Tools::RandomChance(250));
        EXPECT_FALSE(Tools::RandomChance(0.0f));
        EXPECT_TRUE(Tools::RandomChance(100.5f));
    }
    for (int i = 0; i < 100; ++i) {
        const bool expected = Upcoming(0, 100, 1)[0] < 37;
        EXPECT_EQ(Tools::RandomChance(37), expected);
    }
}

} // namespace
} // namespace SharedUtility

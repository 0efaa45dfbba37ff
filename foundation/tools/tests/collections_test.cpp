#include "foundation/tools/ToolsCollections.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <list>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace SharedUtility {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

TEST(CollectionsTest, AddAndRemoveAtMakeNewArraysAndLeaveTheInputAlone) {
    const std::vector<std::string> source{"a", "b", "c"};
    EXPECT_THAT(Tools::Add(source, "d"), ElementsAre("a", "b", "c", "d"));
    EXPECT_THAT(Tools::Add(std::vector<int>{}, 1), ElementsAre(1));
    EXPECT_THAT(Tools::RemoveAt(source, 0), ElementsAre("b", "c"));
    EXPECT_THAT(Tools::RemoveAt(source, 1), ElementsAre("a", "c"));
    EXPECT_THAT(Tools::RemoveAt(source, 2), ElementsAre("a", "b"));
    EXPECT_THAT(source, ElementsAre("a", "b", "c"));
}

TEST(CollectionsTest, AddToNullNamesTheTargetAndRemoveAtRefusesIndicesOutside) {
    const std::vector<int>* missing = nullptr;
    try {
        Tools::Add(missing, 1);
        FAIL() << "no error";
    } catch (const ArgumentError& error) {
        EXPECT_EQ(error.ParamName(), "target");
    }
    const std::vector<int> values{1, 2};
    for (int index : {-1, 2, std::numeric_limits<int>::max()}) {
        EXPECT_THROW(Tools::RemoveAt(values, index), ArgumentError) << index;
    }
    EXPECT_THROW(Tools::RemoveAt(std::vector<int>{}, 0), ArgumentError);
}

TEST(CollectionsTest, ArraysEqualTellsNullFromEmptyAndComparesPairwise) {
    const std::vector<int> empty1;
    const std::vector<int> empty2;
    const std::vector<int> a{1, 2, 3};
    const std::vector<int> b{1, 2, 3};
    const std::vector<int> c{1, 2, 4};
    const std::vector<int> d{1, 2};
    EXPECT_TRUE(Tools::ArraysEqual(empty1, empty2));
    EXPECT_TRUE(Tools::ArraysEqual(a, b));
    EXPECT_FALSE(Tools::ArraysEqual(a, c));
    EXPECT_FALSE(Tools::ArraysEqual(a, d));
    const std::vector<int>* none = nullptr;
    EXPECT_TRUE(Tools::ArraysEqual(none, none));
    EXPECT_FALSE(Tools::ArraysEqual(none, &empty1));
    EXPECT_FALSE(Tools::ArraysEqual(&empty1, none));
    EXPECT_TRUE(Tools::ArraysEqual(&a, &a));
    // Element equality as values compare: NaN equals NaN.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(Tools::ArraysEqual(std::vector<float>{nan, 1.0f}, std::vector<float>{nan, 1.0f}));
}

TEST(CollectionsTest, ClampTestsMinFirstAndPutsNaNBelowEverything) {
    EXPECT_EQ(Tools::Clamp(5, 1, 10), 5);
    EXPECT_EQ(Tools::Clamp(-3, 1, 10), 1);
    EXPECT_EQ(Tools::Clamp(11, 1, 10), 10);
    EXPECT_EQ(Tools::Clamp(5, 10, 1), 10);
    EXPECT_EQ(Tools::Clamp(std::numeric_limits<float>::quiet_NaN(), 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(Tools::Clamp(std::string("m"), "a", "k"), "k");
}

TEST(CollectionsTest, ExistsAndTryFindAcceptNullSequences) {
    const std::list<int> values{4, 7, 9};
    EXPECT_TRUE(Tools::Exists(values, [](int v) { return v > 8; }));
    EXPECT_FALSE(Tools::Exists(values, [](int v) { return v > 9; }));
    const std::list<int>* none = nullptr;
    EXPECT_FALSE(Tools::Exists(none, [](int) { return true; }));

    int found = -1;
    EXPECT_TRUE(Tools::TryFind(
        values, [](int v) { return v > 5; }, found));
    EXPECT_EQ(found, 7);
    EXPECT_FALSE(Tools::TryFind(
        values, [](int v) { return v > 9; }, found));
    EXPECT_EQ(found, 0);
    found = -1;
    EXPECT_FALSE(Tools::TryFind(
        none, [](int) { return true; }, found));
    EXPECT_EQ(found, 0);
}

TEST(CollectionsTest, MapLookupsTestKeyAndValue) {
    const std::map<std::string, int> scores{{"a", 1}, {"b", 5}, {"c", 9}};
    EXPECT_TRUE(Tools::ContainsWhere(scores, [](const std::string& k, int v) { return k == "b" && v == 5; }));
    EXPECT_FALSE(Tools::ContainsWhere(scores, [](const std::string&, int v) { return v > 9; }));
    EXPECT_EQ(Tools::FindValue(scores, [](const std::string&, int v) { return v > 2; }), 5);
    EXPECT_EQ(Tools::FindValue(scores, [](const std::string&, int v) { return v > 9; }), 0);
}

TEST(CollectionsTest, ForEachVisitsInOrderAndReturnsTheSameSequence) {
    std::vector<int> values{1, 2, 3};
    std::vector<int> seen;
    auto& result = Tools::ForEach(values, [&seen](int& v) {
        seen.push_back(v);
        v *= 10;
    });
    EXPECT_EQ(&result, &values);
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
    EXPECT_THAT(values, ElementsAre(10, 20, 30));
}

TEST(CollectionsTest, RemoveWhereOnASequenceLeavesTheSource) {
    const std::list<int> values{1, 2, 3, 4, 5};
    EXPECT_THAT(Tools::RemoveWhere(values, [](int v) { return v % 2 == 0; }), ElementsAre(1, 3, 5));
    EXPECT_EQ(values.size(), 5u);
}

TEST(CollectionsTest, MapRemovalsReturnWhatTheyRemovedInEnumerationOrder) {
    std::map<std::string, int> expiry{{"a", 5}, {"b", 1}, {"c", 2}, {"d", 8}};
    int calls = 0;
    const auto removed = Tools::RemoveWhere(expiry, [&calls](const std::string&, int v) {
        ++calls;
        return v < 3;
    });
    EXPECT_EQ(calls, 4);
    EXPECT_THAT(removed, ElementsAre(Pair("b", 1), Pair("c", 2)));
    EXPECT_THAT(expiry, ElementsAre(Pair("a", 5), Pair("d", 8)));

    std::unordered_map<int, int> table{{1, 10}, {2, 20}, {3, 30}};
    const auto keys = Tools::RemoveDictKeys(table, [](int k, int) { return k != 2; });
    EXPECT_EQ(keys.size(), 2u);
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(table.count(2), 1u);
}

TEST(CollectionsTest, AThrowingPredicateLeavesTheMapWhole) {
    std::map<int, int> values{{1, 1}, {2, 2}, {3, 3}};
    auto throwsOnThird = [](int k, int) {
        if (k == 3) {
            throw std::runtime_error("bad");
        }
        return true;
    };
    EXPECT_THROW(Tools::RemoveWhere(values, throwsOnThird), std::runtime_error);
    EXPECT_THROW(Tools::RemoveDictKeys(values, throwsOnThird), std::runtime_error);
    EXPECT_EQ(values.size(), 3u);
}

} // namespace
} // namespace SharedUtility

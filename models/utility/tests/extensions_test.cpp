#include "models/utility/Extensions.h"
#include "utility_log_capture.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Lumio::Utility {
namespace {

using Testing::LogCapture;

TEST(ExtensionsTest, TryFindSearchesForwardAndTryFindLastBackward) {
    const std::vector<int> list = {3, 5, 7};
    const std::array<int, 3> array = {3, 5, 7};
    auto aboveFour = [](int v) { return v > 4; };
    int value = -1;
    EXPECT_TRUE(Extensions::TryFind(list, aboveFour, value));
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(Extensions::TryFindLast(list, aboveFour, value));
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(Extensions::TryFind(array, aboveFour, value));
    EXPECT_EQ(value, 5);

    EXPECT_FALSE(Extensions::TryFind(
        list, [](int v) { return v > 10; }, value));
    EXPECT_EQ(value, 0);
    value = -1;
    EXPECT_FALSE(Extensions::TryFindLast(std::vector<int>{}, aboveFour, value));
    EXPECT_EQ(value, 0);
    std::string text = "x";
    EXPECT_FALSE(Extensions::TryFind(
        std::vector<std::string>{}, [](const std::string&) { return true; }, text));
    EXPECT_EQ(text, "");
}

TEST(ExtensionsTest, TryFindStopsWhenThePredicateChangesTheList) {
    LogCapture log;
    std::vector<int> list = {1, 2, 3};
    int value = -1;
    EXPECT_FALSE(Extensions::TryFind(
        list,
        [&](int v) {
            list.push_back(v);
            return false;
        },
        value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(list.size(), 4u);
    EXPECT_EQ(log.Lines(), (std::vector<LogCapture::Line>{
                               {LogType::Error, "TryFind: the list was changed during the search"}}));
}

TEST(ExtensionsTest, ArrayBuildersAlwaysReturnNewArrays) {
    const std::vector<int> one = {1};
    const std::vector<int> none;
    EXPECT_EQ(Extensions::Append(std::vector<int>{1, 2}, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Extensions::Append(none, 3), (std::vector<int>{3}));
    EXPECT_EQ(Extensions::Prepend(none, 0), (std::vector<int>{0}));
    EXPECT_EQ(Extensions::Prepend(std::vector<int>{1, 2}, 0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Extensions::Concat(none, one), one);
    EXPECT_NE(Extensions::Concat(none, one).data(), one.data());
    EXPECT_EQ(Extensions::Concat(one, none), one);
    EXPECT_TRUE(Extensions::Concat(none, none).empty());
    EXPECT_EQ(Extensions::Concat(std::vector<int>{1, 2}, std::array<int, 2>{3, 4}),
              (std::vector<int>{1, 2, 3, 4}));
    const std::vector<std::string> words = {"a", "b"};
    EXPECT_EQ(Extensions::Copy(words), words);
    EXPECT_NE(Extensions::Copy(words).data(), words.data());
    EXPECT_EQ(Extensions::ToArray(std::set<int>{3, 1, 2}), (std::vector<int>{1, 2, 3}));
}

TEST(ExtensionsTest, AddIfNotExistsUsesEquality) {
    std::vector<std::string> list = {"a"};
    EXPECT_FALSE(Extensions::AddIfNotExists(list, std::string("a")));
    EXPECT_TRUE(Extensions::AddIfNotExists(list, std::string("b")));
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b"}));
}

TEST(ExtensionsTest, ShuffleWithASeedIsRepeatableAndFollowsTheSwaps) {
    std::vector<int> first(20);
    std::iota(first.begin(), first.end(), 0);
    std::vector<int> second = first;
    Extensions::Shuffle(first, 9);
    Extensions::Shuffle(second, 9);
    EXPECT_EQ(first, second);
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted[0], 0);
    EXPECT_EQ(sorted[19], 19);
    EXPECT_TRUE(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end());

    // The same walk by hand: draw i in [0, n), then swap i and n - 1.
    std::vector<int> expected(5);
    std::iota(expected.begin(), expected.end(), 0);
    Random random(3);
    for (int n = 5; n > 0;) {
        const int i = random.Next(n);
        --n;
        std::swap(expected[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(n)]);
    }
    std::array<int, 5> array = {0, 1, 2, 3, 4};
    std::array<int, 5>& same = Extensions::Shuffle(array, 3);
    EXPECT_EQ(&same, &array);
    EXPECT_EQ(std::vector<int>(array.begin(), array.end()), expected);
}

TEST(ExtensionsTest, ShuffleOfOneElementDrawsOnceAndKeepsIt) {
    RandomGenerator::Reset(8);
    std::vector<int> list = {42};
    Random expected(RandomGenerator::Local());
    Extensions::Shuffle(list);
    EXPECT_EQ(list, std::vector<int>{42});
    expected.Next(1);
    EXPECT_EQ(RandomGenerator::Local().NextUInt32(), expected.NextUInt32());
    RandomGenerator::Reset();
}

TEST(ExtensionsTest, InvokeSafelyCallsAndContainsFailures) {
    LogCapture log;
    int sum = 0;
    Extensions::InvokeSafely([&] { sum += 1; });
    Extensions::InvokeSafely([&](int a) { sum += a; }, 10);
    Extensions::InvokeSafely([&](int a, int b) { sum += a * b; }, 10, 10);
    EXPECT_EQ(sum, 111);

    Extensions::InvokeSafely(std::function<void(int)>(), 1);
    void (*nothing)() = nullptr;
    Extensions::InvokeSafely(nothing);
    EXPECT_TRUE(log.Lines().empty());

    Extensions::InvokeSafely([] { throw std::invalid_argument("bad"); });
    Extensions::InvokeSafely([] { throw 5; });
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (LogCapture::Line{LogType::Exception, "std::invalid_argument: bad"}));
    EXPECT_EQ(lines[1], (LogCapture::Line{LogType::Exception, "int"}));
}

} // namespace
} // namespace Lumio::Utility

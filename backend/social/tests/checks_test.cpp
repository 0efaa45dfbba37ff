/*
 * Checks the range, record and id-list helpers on plain values, without a backend or clients. The
 * first two tests walk tables of cases, and SCOPED_TRACE names the row that failed.
 */
#include "backend/social/Checks.h"

#include <gtest/gtest.h>

namespace Lumio::Backend::Social {
namespace {

// Both ends are inclusive and -1 is the last position: with 5 entries, -2 to -1 becomes 5 - 2 = 3
// to 5 - 1 = 4. A start of -9 clips to 0 and a stop of 99 to 4. Crossed ends, a start past the
// end, a stop before the front and an empty list select nothing.
TEST(SocialChecks, RangesCountNegativeEndsFromTheBackAndClip) {
    struct Case {
        std::size_t count;
        std::int32_t start;
        std::int32_t stop;
        std::optional<std::pair<std::size_t, std::size_t>> selected;
    };
    const Case cases[] = {
        {5, 0, -1, std::pair<std::size_t, std::size_t>{0, 4}},
        {5, 1, 3, std::pair<std::size_t, std::size_t>{1, 3}},
        {5, -2, -1, std::pair<std::size_t, std::size_t>{3, 4}},
        {5, -9, 1, std::pair<std::size_t, std::size_t>{0, 1}},
        {5, 2, 99, std::pair<std::size_t, std::size_t>{2, 4}},
        {5, 3, 1, std::nullopt},
        {5, 5, -1, std::nullopt},
        {5, 0, -6, std::nullopt},
        {0, 0, -1, std::nullopt},
        {3, INT32_MIN, INT32_MAX, std::pair<std::size_t, std::size_t>{0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " " + std::to_string(c.start) + ".." + std::to_string(c.stop));
        const auto range = ResolveRange(c.count, c.start, c.stop);
        // Has to be an ASSERT: the lines below dereference the expected pair whenever a range came
        // back.
        ASSERT_EQ(range.has_value(), c.selected.has_value());
        if (range) {
            EXPECT_EQ(range->first, c.selected->first);
            EXPECT_EQ(range->last, c.selected->second);
        }
    }
}

// The header is six bytes, the last four being a signed little-endian length. `2, 0, 0, 0`
// declares two bytes, and exactly two must follow; four 0xff bytes read as -1.
TEST(SocialChecks, OneRecordMeansItsLengthFieldCoversTheRestExactly) {
    const auto record = [](std::initializer_list<int> octets) {
        std::vector<std::byte> bytes;
        for (int octet : octets) {
            bytes.push_back(static_cast<std::byte>(octet));
        }
        return bytes;
    };
    struct Case {
        const char* name;
        std::vector<std::byte> bytes;
        bool whole;
    };
    const Case cases[] = {
        {"empty body", record({1, 2, 0, 0, 0, 0}), true},
        {"two-byte body", record({1, 2, 2, 0, 0, 0, 9, 9}), true},
        {"body shorter than declared", record({1, 2, 3, 0, 0, 0, 9, 9}), false},
        {"trailing bytes", record({1, 2, 1, 0, 0, 0, 9, 9}), false},
        {"negative length", record({1, 2, 0xff, 0xff, 0xff, 0xff}), false},
        {"shorter than a header", record({1, 2, 0, 0}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsOneRecord(c.bytes), c.whole);
    }
}

// A repeated id is dropped without an error and the first occurrence keeps its place. The 65
// characters are one more than kMaxUserIdLength allows.
TEST(SocialChecks, IdListsAreDistinctBoundedAndWellFormed) {
    const IdList read = ReadIdList({"A", "B", "A"}, 3);
    EXPECT_FALSE(read.error.has_value());
    EXPECT_EQ(read.ids, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(ReadIdList({"A", "B", "C", "D"}, 3).error.has_value());
    EXPECT_TRUE(ReadIdList({"A", ""}, 3).error.has_value());
    EXPECT_TRUE(ReadIdList({std::string(65, 'x')}, 3).error.has_value());
}

} // namespace
} // namespace Lumio::Backend::Social

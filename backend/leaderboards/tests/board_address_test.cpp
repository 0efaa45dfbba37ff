/*
 * Checks, with tables of cases and no database or server, how a board's type and name are looked
 * up, how a version number becomes a day, which scores a board takes and which bytes count as
 * UTF-8. FindBoard supplies the boards that PeriodOf and CheckScore are then tried on.
 */
#include "backend/leaderboards/BoardAddress.h"
#include "backend/leaderboards/DescriptionChecks.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace Lumio::Backend::Leaderboards {
namespace {

// Names match by exact case, so "de" is a board and "DE" is not. A hero's name is good under
// "global" but not under "global:mvp", and an absent name is refused like an unknown one.
TEST(BoardAddressTest, KnowsTheGamesBoards) {
    struct Case {
        std::optional<std::string> type, name;
        bool exists;
        bool periodic;
    } cases[] = {
        {"global", "main", true, false},        {"global", "h_panda", true, false},
        {"global", "h_nobody", false, false},   {"local", "de", true, false},
        {"local", "DE", false, false},          {"local", "xx", false, false},
        {"local", "unknown", false, false},     {"global:daily", "main", true, true},
        {"global:mvp", "main", true, true},     {"global:mvp", "h_panda", false, false},
        {"weekly", "main", false, false},       {"", "main", false, false},
        {"global", std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        const auto board = FindBoard(c.type, c.name);
        const std::string label = c.type.value_or("nil") + "/" + c.name.value_or("nil");
        // The assertion stops the test before std::get could throw on an answer that holds no
        // Board.
        ASSERT_EQ(std::holds_alternative<Board>(board), c.exists) << label;
        if (c.exists) {
            EXPECT_EQ(std::get<Board>(board).periodic, c.periodic) << label;
        }
    }
}

TEST(BoardAddressTest, VersionsOfPeriodicBoardsAreDayNumbers) {
    const Board daily = std::get<Board>(FindBoard("global:daily", "main"));
    const Board total = std::get<Board>(FindBoard("global", "main"));
    const std::int64_t day = 20000;
    // Five milliseconds into day 20000, so the current day is 20000 and the next reset falls at
    // the start of day 20001.
    const std::int64_t now = day * kPeriodMs + 5;
    struct Case {
        // Refers to the boards above, which must outlive the table.
        const Board& board;
        std::int32_t version;
        std::optional<std::int32_t> answered;
    } cases[] = {
        {daily, 0, 20000},         {daily, -1, 19999},
        {daily, 19990, 19990},     {daily, 20001, std::nullopt},
        {daily, -2, std::nullopt}, {total, 0, 0},
        {total, -1, std::nullopt},
    };
    // For the daily board 0 is today, -1 yesterday and a positive number that very day. Day 20001
    // has not begun and -2 is not an accepted shorthand, so both give no period. A board without
    // periods knows just version 0.
    for (const Case& c : cases) {
        const auto period = PeriodOf(c.board, c.version, now);
        ASSERT_EQ(period.has_value(), c.answered.has_value()) << c.version;
        if (period) {
            EXPECT_EQ(period->version, *c.answered) << c.version;
        }
    }
    EXPECT_EQ(PeriodOf(daily, 0, now)->nextResetUtcMs, (day + 1) * kPeriodMs);
    // A board that doesn't reset reports 0 instead of a time.
    EXPECT_EQ(PeriodOf(total, 0, now)->nextResetUtcMs, 0);
}

// CheckScore returns a value when it refuses, hence the negation below. Daily changes may be
// negative but must be whole, finite and within a limit that 5000 exceeds; an MVP post of 2 is too
// much.
TEST(BoardAddressTest, AddedUpPostsFitTheirBoard) {
    const Board daily = std::get<Board>(FindBoard("global:daily", "main"));
    const Board mvp = std::get<Board>(FindBoard("global:mvp", "main"));
    struct Case {
        const Board& board;
        float score;
        bool accepted;
    } cases[] = {
        {daily, -25, true},
        {daily, 2.5f, false},
        {daily, std::numeric_limits<float>::infinity(), false},
        {daily, std::numeric_limits<float>::quiet_NaN(), false},
        {daily, 5000, false},
        {mvp, 1, true},
        {mvp, 2, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!CheckScore(c.board, c.score).has_value(), c.accepted) << c.board.type << " " << c.score;
    }
}

// The refused values break different rules: a lead byte without all its followers, a follower
// without a lead, a character coded longer than needed, and a code point reserved for UTF-16.
TEST(BoardAddressTest, DescriptionsAreUtf8) {
    auto bytes = [](std::initializer_list<int> values) {
        std::vector<std::byte> out;
        for (int v : values) {
            out.push_back(static_cast<std::byte>(v));
        }
        return out;
    };
    struct Case {
        const char* name;
        std::vector<std::byte> value;
        bool valid;
    } cases[] = {
        {"ascii", bytes({'A', 'n', 'n', 'a'}), true},
        {"two-byte letter", bytes({0xC3, 0xA9}), true},
        {"four-byte sign", bytes({0xF0, 0x9F, 0x98, 0x80}), true},
        {"cut short", bytes({0xE2, 0x82}), false},
        {"stray continuation", bytes({0x80}), false},
        {"overlong slash", bytes({0xC0, 0xAF}), false},
        {"surrogate", bytes({0xED, 0xA0, 0x80}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsUtf8(c.value), c.valid) << c.name;
    }
}

} // namespace
} // namespace Lumio::Backend::Leaderboards

#include "lumio/schema/MatchReportMessages.h"
#include "lumio/schema/tests/RecordBytes.h"

#include <gtest/gtest.h>

namespace Lumio::Shared::Queries {
namespace {

using namespace Lumio::Messaging::RecordBytes;
using Status = Shared::Models::MatchStatus;
using Flags = MatchResult::Player::Flags;

TEST(MatchResultLayout, OneTeamOnePlayer) {
    const std::vector<MatchResult::TeamScores> scores{{1, {{"p1", 3.0f, 120.0f, 0}}}};
    const auto result = MatchResult::Build(scores);
    const Bytes expected = Hex("91 91 93 01 02 91 94 a27031 ca40400000 ca42f00000 01");
    EXPECT_EQ(Encoded(result), expected);

    const auto back = Decoded<MatchResult>(expected);
    ASSERT_EQ(back.teams.size(), 1u);
    EXPECT_EQ(back.teams[0].players[0].trophies, 120.0f);
    EXPECT_TRUE(Decoded<MatchResult>(Hex("90")).teams.empty());
    EXPECT_TRUE(Decoded<MatchResult>(Hex("91 91 91 01")).teams[0].players.empty());
}

TEST(MatchResultBuild, DrawRule) {
    struct Case {
        const char* name;
        std::vector<float> totals;
        std::vector<Status> statuses;
    };
    const Case cases[] = {
        {"within the margin", {10.0f, 10.005f}, {Status::Draw, Status::Draw}},
        {"beyond the margin", {10.0f, 10.02f}, {Status::Lost, Status::Won}},
        {"three teams, two tied", {10.0f, 10.0f, 5.0f}, {Status::Draw, Status::Draw, Status::Lost}},
        {"exactly the margin", {0.0f, 0.01f}, {Status::Draw, Status::Draw}},
        {"equal totals", {3.0f, 3.0f}, {Status::Draw, Status::Draw}},
        {"clear winner first", {8.0f, 2.0f, 1.0f}, {Status::Won, Status::Lost, Status::Lost}},
        {"single team", {0.0f}, {Status::Won}},
        {"no team", {}, {}},
    };
    for (const auto& c : cases) {
        std::vector<MatchResult::TeamScores> scores;
        for (std::size_t i = 0; i < c.totals.size(); ++i) {
            const auto id = static_cast<std::uint8_t>(i + 1);
            // Two players per team, so the totals are sums.
            scores.push_back({id, {{"a", c.totals[i] / 2, 0, 0}, {"b", c.totals[i] / 2, 0, 0}}});
        }
        const auto result = MatchResult::Build(scores);
        ASSERT_EQ(result.teams.size(), c.statuses.size()) << c.name;
        for (std::size_t i = 0; i < c.statuses.size(); ++i) {
            EXPECT_EQ(result.teams[i].id, i + 1) << c.name;
            EXPECT_EQ(result.teams[i].status, c.statuses[i]) << c.name << " team " << i;
        }
    }
}

TEST(MatchResultBuild, SingleMvpByScoreThenCreationOrder) {
    // The top scores tie; the player created first is on the second team.
    const std::vector<MatchResult::TeamScores> scores{
        {1, {{"late", 9, 0, 5}, {"low", 1, 0, 0}}},
        {2, {{"early", 9, 0, 2}, {"mid", 4, 0, 1}}},
    };
    const auto result = MatchResult::Build(scores);
    std::vector<std::string> mvps;
    for (const auto& team : result.teams) {
        for (const auto& player : team.players) {
            if (player.flags == Flags::Mvp) {
                mvps.push_back(*player.id);
            }
        }
    }
    EXPECT_EQ(mvps, std::vector<std::string>{"early"});

    const std::vector<MatchResult::TeamScores> zeros{{1, {{"x", 0, 0, 1}}}, {2, {{"y", 0, 0, 0}}}};
    const auto idle = MatchResult::Build(zeros);
    EXPECT_EQ(idle.teams[0].players[0].flags, Flags::None);
    EXPECT_EQ(idle.teams[1].players[0].flags, Flags::Mvp);
}

TEST(MatchResultFind, FirstOccurrenceInTeamOrder) {
    const std::vector<MatchResult::TeamScores> scores{
        {1, {{"a", 1, 0, 0}, {"twice", 2, 0, 1}}},
        {2, {{"twice", 3, 0, 2}}},
    };
    const auto result = MatchResult::Build(scores);
    const MatchResult::Team* team = nullptr;
    const MatchResult::Player* player = nullptr;
    ASSERT_TRUE(result.TryFindPlayer("twice", team, player));
    EXPECT_EQ(team->id, 1);
    EXPECT_EQ(player->score, 2.0f);

    ASSERT_FALSE(result.TryFindPlayer("nobody", team, player));
    EXPECT_EQ(team, nullptr);
    EXPECT_EQ(player, nullptr);
}

TEST(MatchReportLayouts, StartedAndFinished) {
    struct Case {
        const char* id;
        Shared::Models::MatchType type;
    };
    const Case cases[] = {
        {"R:ABCDE", Shared::Models::MatchType::Room},   {"L.ABCDE", Shared::Models::MatchType::Event},
        {"GS.ABCDE", Shared::Models::MatchType::Event}, {"r:abc", Shared::Models::MatchType::Event},
        {"", Shared::Models::MatchType::Event},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchTypeOfId(c.id), c.type) << c.id;
    }

    SetMatchStartedRequest started;
    started.QueryId = 1;
    started.id = "R:A";
    started.type = MatchTypeOfId(*started.id);
    started.endpoint = "local";
    EXPECT_EQ(Encoded(started), Hex("96 01 a3523a41 01 a56c6f63616c c0 c0"));

    SetMatchFinishedRequest finished;
    finished.id = "x";
    finished.result = MatchResult{};
    EXPECT_EQ(Encoded(finished), Hex("93 00 a178 91 90"));

    const auto answer = Decoded<SetMatchFinishedResponse>(Hex("91 05"));
    EXPECT_EQ(answer.QueryId, 5);
    EXPECT_TRUE(answer.boostedRewards.empty());
    EXPECT_FALSE(answer.currency);
    EXPECT_EQ(Encoded(SetMatchFinishedResponse{})[0], 0x9B);

    MatchFinishedRestoreWinStreakRequest restore;
    restore.storeCurrency = Shared::Models::StoreCurrency::AD;
    EXPECT_EQ(Encoded(restore), Hex("92 00 03"));
}

} // namespace
} // namespace Lumio::Shared::Queries

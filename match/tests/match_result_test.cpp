// The match result: team statuses by the draw margin, the single MVP, trophies from the record's data,
// the message's bytes, and the authority sending it to clients a frame after the match finished.

#include "MatchWorld.h"
#include "StateMachineWorld.h"
#include "match/GameplayUtility.h"
#include "match/MatchResultBuilder.h"
#include "match/MatchResultChannel.h"
#include "match/MatchResultMessage.h"
#include "netcode/NetworkReader.h"
#include "netcode/NetworkWriter.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Lumio::Shared::Queries::MatchResult;
using Flags = MatchResult::Player::Flags;
using Status = Lumio::Shared::Models::MatchStatus;

// Checks how a match result is built, encoded and delivered. The builder tests create player
// records with chosen teams and scores, pass them through BuildMatchResult, and read the outcome
// from the result, its wire bytes or the winner test. The sending test instead runs a whole match
// on a host whose own client listens, and notes when the message arrives. The expected bytes are
// written as spaced hex text and turned into vectors by a small parser that stops at the end of
// the text.
std::vector<std::uint8_t> Hex(const std::string& text) {
    std::vector<std::uint8_t> bytes;
    std::istringstream in(text);
    unsigned value = 0;
    while (in >> std::hex >> value) {
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return bytes;
}

class MatchResultTest : public Testing::MatchWorld {
protected:
    // Leaving out the trophies keeps "hero_trophy" absent from the record's data, which is a
    // different state from storing a number there.
    PlayerData* Member(const std::string& id, std::uint8_t team, float score,
                       std::optional<float> trophies = std::nullopt) {
        PlayerData* record = Record(id);
        record->SetPlayerID(id);
        record->SetTeamID(team);
        record->SetScore(score);
        if (trophies) {
            record->SetData("hero_trophy", *trophies);
        }
        return record;
    }
    // Keeps the order of the teams in the result, so a comparison checks both the statuses and
    // which team holds them.
    static std::vector<Status> Statuses(const MatchResult& result) {
        std::vector<Status> statuses;
        for (const auto& team : result.teams) {
            statuses.push_back(team.status);
        }
        return statuses;
    }
};

TEST_F(MatchResultTest, TeamStatusesFollowTheDrawMargin) {
    struct Case {
        const char* name;
        std::vector<float> totals;
        std::vector<Status> statuses;
    };
    // The first two rows bracket the margin: a gap of 0.005 still draws, while a gap of 0.02
    // decides the match. The 5, 5 and 2 row shows that a draw is shared by the leaders alone, and
    // the team behind them still loses.
    const std::vector<Case> cases{
        {"10.0 and 9.995 draw", {10.0f, 9.995f}, {Status::Draw, Status::Draw}},
        {"10.0 beats 9.98", {10.0f, 9.98f}, {Status::Won, Status::Lost}},
        {"the later team can win", {1.0f, 4.0f}, {Status::Lost, Status::Won}},
        {"5, 5 and 2", {5.0f, 5.0f, 2.0f}, {Status::Draw, Status::Draw, Status::Lost}},
        {"nobody scored", {0.0f, 0.0f}, {Status::Draw, Status::Draw}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Rows reuse ids such as "a0" and the team numbers from 1 up, so records left over from
        // one row would add to the totals of the next.
        Reset();
        for (std::size_t i = 0; i < row.totals.size(); ++i) {
            const auto team = static_cast<std::uint8_t>(i + 1);
            // Two members each, so the totals are sums.
            Member("a" + std::to_string(i), team, row.totals[i] / 2);
            Member("b" + std::to_string(i), team, row.totals[i] / 2);
        }
        const MatchResult result = BuildMatchResult(nullptr);
        EXPECT_EQ(Statuses(result), row.statuses);
        // Stops the test before the indexing below if no teams were built.
        ASSERT_EQ(result.teams.size(), row.totals.size());
        EXPECT_EQ(result.teams[0].id, 1);
        EXPECT_EQ(result.teams[0].players.size(), 2u);
    }
}

TEST_F(MatchResultTest, TheMessageCarriesTheResultAsOneMessagePackBlock) {
    PlayerData* p1 = Member("p1", 1, 3.0f, 12.0f);
    // Without "hero_trophy" the record reports 0 trophies.
    Member("0", 2, 1.0f);
    MatchResultMessage message;
    // The record passed in is the one marked as MVP; the tests that pass nullptr look only at
    // statuses.
    message.result = BuildMatchResult(p1);

    Netcode::NetworkWriter writer;
    message.Serialize(writer);
    const auto body = writer.ToSpan();
    // A present block of 39 bytes, then the MessagePack result.
    const auto expected =
        Hex("01 27 91 92 93 01 02 91 94 A2 70 31 CA 40 40 00 00 CA 41 40 00 00 01 93 02 03 91 "
            "94 A1 30 CA 3F 80 00 00 CA 00 00 00 00 00");
    // The span is copied into a vector so that the two sides compare by content and a mismatch
    // prints the bytes.
    EXPECT_EQ(std::vector<std::uint8_t>(body.begin(), body.end()), expected);

    MatchResultMessage back;
    Netcode::NetworkReader reader(body);
    back.Deserialize(reader);
    // A failed read leaves the result empty, so the indexing below depends on this check and on
    // the team count after it.
    ASSERT_FALSE(reader.Failed());
    ASSERT_EQ(back.result.teams.size(), 2u);
    EXPECT_EQ(back.result.teams[0].players[0].trophies, 12.0f);
    EXPECT_EQ(back.result.teams[1].players[0].id, "0");
    EXPECT_EQ(back.result.teams[1].players[0].flags, Flags::None);
}

TEST_F(MatchResultTest, CopyToIsDeepAndResetEmpties) {
    MatchResultMessage message;
    message.result = BuildMatchResult(Member("p1", 1, 3.0f));
    MatchResultMessage copy;
    copy.result.teams.emplace_back().id = 9; // replaced, not appended to
    message.CopyTo(copy);
    // Emptying the source after the copy is what proves the depth: had the two messages shared
    // their teams, the copy would now be empty as well.
    message.Reset();
    EXPECT_TRUE(message.result.teams.empty());
    ASSERT_EQ(copy.result.teams.size(), 1u);
    EXPECT_EQ(copy.result.teams[0].players[0].id, "p1");
    EXPECT_EQ(copy.result.teams[0].players[0].flags, Flags::Mvp);
}

TEST_F(MatchResultTest, AnUnreadableBlockFailsTheReader) {
    for (const char* body : {"00", "01 03 91 91 91", "01 02 C1 C1", "01 05 91 90"}) {
        SCOPED_TRACE(body);
        const auto bytes = Hex(body);
        MatchResultMessage message;
        // Starts with one team in the message, so the last check shows that a failed read clears
        // old content and does not merely leave an empty message empty.
        message.result.teams.emplace_back();
        Netcode::NetworkReader reader(bytes);
        message.Deserialize(reader);
        EXPECT_TRUE(reader.Failed());
        EXPECT_TRUE(message.result.teams.empty());
    }
}

TEST_F(MatchResultTest, WinnerTests) {
    PlayerData* blue = Member("blue", 1, 2.0f);
    PlayerData* red = Member("red", 2, 1.0f);
    PlayerData* lone = Member("lone", 3, 0.0f);
    MatchResultMessage message;
    // Three teams total 2, 1 and 0, so the first wins and the other two lose.
    message.result = BuildMatchResult(nullptr);
    EXPECT_TRUE(GameplayUtility::IsWinner(message, *blue));
    EXPECT_FALSE(GameplayUtility::IsWinner(message, *red));
    EXPECT_FALSE(GameplayUtility::IsWinner(message, *lone));
    // Only the status in the message changes here, not a score, yet the answer for the same record
    // turns to false. The winner test therefore reads the message, and a draw has no winner.
    message.result.teams[0].status = Status::Draw;
    EXPECT_FALSE(GameplayUtility::IsWinner(message, *blue));
}

/// A phone host: the authority and its own client share every object.
class ResultSendTest : public Testing::StateMachineTest,
                       public Networking::IClientListener<MatchResultMessage> {
protected:
    // The client connection must exist before the channel can listen on it, so the base world is
    // set up and joined first.
    void SetUp() override {
        StateMachineTest::SetUp();
        ASSERT_TRUE(a.ConnectHost(server));
        MatchResultChannel::ClientListen(&a);
        MatchResultChannel::Register(this);
    }
    // The channel is reset before the base world goes, because it was given both this fixture and
    // a connection belonging to that world.
    void TearDown() override {
        MatchResultChannel::Reset();
        StateMachineTest::TearDown();
    }
    // Takes a deep copy, since the message belongs to the caller and is passed by reference. The
    // three vectors grow together, so one index describes the same arrival in each of them.
    void OnClientReceive(Netcode::NetworkConnection&, MatchResultMessage& message) override {
        received.emplace_back();
        message.CopyTo(received.back());
        statusAtArrival.push_back(manager->GetMatchStatus());
        arrivalFrames.push_back(Engine::Time::frameCount());
    }
    std::vector<MatchResultMessage> received;
    std::vector<MatchStatus> statusAtArrival;
    std::vector<int> arrivalFrames;
};

TEST_F(ResultSendTest, TheResultFollowsTheFinishedStatusWithOneMvpEvenABot) {
    StartManager();
    Player("human");
    ASSERT_TRUE(StepUntil([&] { return manager->GetMatchStatus() == MatchStatus::Active; }, 100));
    ASSERT_EQ(PlayerData::Created.size(), 6u);
    // Two bots share the top score; the one created first is the MVP.
    PlayerData::Created[0]->SetScore(2.0f);
    // Records 2 and 4 tie at 5.0 and beat the 2.0 of record 0, so the tie can only be settled by
    // creation order.
    PlayerData::Created[2]->SetScore(5.0f);
    PlayerData::Created[4]->SetScore(5.0f);
    const std::string mvp = PlayerData::Created[2]->PlayerID();

    // The clock ends the match inside a frame; the result goes out in the next one.
    ASSERT_TRUE(StepUntil([&] { return manager->GetMatchStatus() == MatchStatus::Finished; }, 7000));
    const int finishedFrame = ChangeTo(MatchStatus::Finished)->frame;
    // The status is already Finished at this point, so an empty list shows that the result is not
    // sent within the finishing frame.
    EXPECT_TRUE(received.empty());
    // A second finish is refused and sends nothing more.
    manager->FinishMatch();
    // Ten frames leave room for a wrongly repeated message to arrive before the count is checked.
    for (int i = 0; i < 10; ++i) {
        Step();
    }
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(arrivalFrames[0], finishedFrame + 1);
    EXPECT_EQ(statusAtArrival[0], MatchStatus::Finished);

    int players = 0;
    std::vector<std::string> mvps;
    for (const auto& team : received[0].result.teams) {
        for (const auto& player : team.players) {
            ++players;
            // Collects every marked player instead of stopping at the first, so a second MVP would
            // make the comparison fail.
            if (player.flags == Flags::Mvp) {
                mvps.push_back(player.id.value_or(""));
            }
        }
    }
    EXPECT_EQ(players, 6);
    EXPECT_EQ(mvps, std::vector<std::string>{mvp});
    EXPECT_EQ(GameplayUtility::GetWinnerID(*manager), PlayerData::Created[2]->TeamID());
}

} // namespace
} // namespace Vorn::Gameplay

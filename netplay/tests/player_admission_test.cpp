// Who the authority lets in: the roster, one live connection per player id, a reconnect after silence,
// and settings text that is too large or not of the settings' shape. A refused client learns why.

#include "JoinTestSupport.h"
#include "engine/core/Testing.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Networking {
namespace {

// Adds two text-matching helpers to the shared join world, which supplies the server, the clients
// a and b, the fake match and the list of players handed over.
class AdmissionTest : public Testing::JoinWorld {
protected:
    // Waits up to 400 steps for the client to lose its connection, then looks for the text in its
    // disconnect reason and returns whether it went. The reason is checked even after a timeout,
    // so one missed kick can show up as two failures.
    bool KickedWith(Netcode::NetworkClient& client, const std::string& part) {
        const bool gone = StepUntil([&] { return !client.isConnected(); }, 400);
        EXPECT_NE(client.disconnectReason().find(part), std::string::npos) << client.disconnectReason();
        return gone;
    }
    // Matches a fragment, not a whole line, so callers needn't spell out the rest of a log entry.
    // An empty list gives false.
    bool Contains(const std::vector<std::string>& lines, const std::string& part) {
        for (const auto& line : lines) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(AdmissionTest, ARosterPlayerIsHandedToTheMatchHost) {
    Join(a, "p1");
    ASSERT_TRUE(StepUntil([&] { return RecordOf("p1") != nullptr; }));
    EXPECT_EQ(handedOver, std::vector<std::string>{"p1"});
    // The null test comes first in the condition because the local copy may not exist yet during
    // the early steps.
    ASSERT_TRUE(StepUntil([&] { return LocalCopy(a) != nullptr && LocalCopy(a)->PlayerID() == "p1"; }));
    EXPECT_EQ(PlayerOf(a)->Data(), RecordOf("p1"));
}

TEST_F(AdmissionTest, RefusedIdsAreLoggedAndKicked) {
    struct Case {
        std::string what;
        std::string id;
        // The same text is expected in two places: the reason the client receives and the
        // authority's error log.
        std::string line;
    };
    const std::vector<Case> cases{
        {"not on the roster", "intruder", "Player is not on the match roster: playerID intruder"},
        {"empty", "", "Connected PlayerID is Empty!"},
        {"white space", "  ", "Connected PlayerID is Empty!"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // A fresh capture and a fresh client for each row keep an earlier refusal from satisfying
        // a later row's checks.
        Engine::Testing::LogCapture log;
        Netcode::NetworkClient client;
        Join(client, row.id);
        EXPECT_TRUE(KickedWith(client, row.line));
        EXPECT_TRUE(Contains(log.Messages(Engine::LogType::Error), row.line));
    }
    // Checked once after the loop, so it covers the three refusals together.
    EXPECT_TRUE(handedOver.empty());
    EXPECT_EQ(RecordOf("intruder"), nullptr);
}

// Joins with p1, the id that is admitted in the other tests, so the missing roster is the only
// thing that can cause the refusal.
TEST_F(AdmissionTest, WithoutARosterNobodyIsAdmitted) {
    match.onRoster = nullptr;
    Join(a, "p1");
    EXPECT_TRUE(KickedWith(a, "not on the match roster"));
    EXPECT_TRUE(handedOver.empty());
}

TEST_F(AdmissionTest, AHostAdmitsItsOwnPlayerWithoutARoster) {
    match.onRoster = nullptr;
    // The host's id comes from the local data, not from the Join helper, so it has to be set
    // before the host connects.
    Game::LocalData::SetPlayerID("me");
    a.addPlayerOnReady = true;
    ASSERT_TRUE(a.ConnectHost(server));
    ASSERT_TRUE(StepUntil([&] { return RecordOf("me") != nullptr; }));
    EXPECT_EQ(handedOver, std::vector<std::string>{"me"});
    EXPECT_TRUE(a.isConnected());
    // A remote client with the same id is still nobody this match expects.
    Join(b, "me");
    EXPECT_TRUE(KickedWith(b, "not on the match roster"));
}

// Both clients are admitted with a proper id first, and only then send the bad text. The kick
// therefore comes from the settings command and not from the join.
TEST_F(AdmissionTest, BadSettingsTextKicksItsSender) {
    struct Case {
        std::string what;
        std::string text;
        std::string reason;
    };
    // The oversize text is well-formed JSON of 24 + 5000 + 2 = 5026 bytes, so only its length can
    // be at fault. The broken one is short but lacks its closing brace.
    const std::vector<Case> cases{
        {"oversize", R"({"playerID":"p1","pad":")" + std::string(5000, 'x') + "\"}", "above 4096"},
        {"broken", R"({"playerID":"p1")", "not a JSON object"},
    };
    // Each row uses up a client, because the kick ends its connection. Row 0 joins a as p1 and row
    // 1 joins b as p2.
    Netcode::NetworkClient* clients[] = {&a, &b};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        Netcode::NetworkClient& client = *clients[i];
        Join(client, "p" + std::to_string(i + 1));
        ASSERT_TRUE(StepUntil([&] { return LocalCopy(client) != nullptr && PlayerOf(client) != nullptr; }));
        Engine::Testing::LogCapture log;
        LocalCopy(client)->CmdSetPlayerSettings(cases[i].text);
        EXPECT_TRUE(KickedWith(client, cases[i].reason));
        EXPECT_TRUE(Contains(log.Messages(Engine::LogType::Error), cases[i].reason));
    }
}

// In contrast to bad text, a changed id is refused without a kick: the error is logged, the player
// keeps p1, no record for p2 appears and the connection stays up.
TEST_F(AdmissionTest, AConnectionKeepsItsFirstPlayerId) {
    Join(a, "p1");
    ASSERT_TRUE(StepUntil([&] { return RecordOf("p1") != nullptr && LocalCopy(a) != nullptr; }));
    Engine::Testing::LogCapture log;
    LocalCopy(a)->CmdSetPlayerSettings(R"({"playerID":"p2"})");
    ASSERT_TRUE(StepUntil([&] { return !log.Messages(Engine::LogType::Error).empty(); }, 400));
    EXPECT_TRUE(Contains(log.Messages(Engine::LogType::Error), "for another player: p1 => p2"));
    EXPECT_EQ(PlayerOf(a)->PlayerID(), "p1");
    EXPECT_EQ(RecordOf("p2"), nullptr);
    EXPECT_TRUE(a.isConnected());
}

TEST_F(AdmissionTest, ASecondLiveConnectionWithTheSameIdIsKicked) {
    Join(a, "p1");
    ASSERT_TRUE(StepUntil([&] { return RecordOf("p1") != nullptr; }));
    // Read while a is the only connection, so index 0 is certain to be its own.
    const int first = server.Connections()[0]->connectionId();
    Engine::Testing::LogCapture log;
    Join(b, "p1");
    // The space after the number is part of the expected text. It also makes the fragment exact:
    // an id of 1 would not match a message that lists 12.
    EXPECT_TRUE(KickedWith(b, "Kicking player, because unique ID is not provided. Connection Ids : " +
                                  std::to_string(first) + " "));
    EXPECT_TRUE(Contains(log.Messages(Engine::LogType::Error), "playerID p1"));
    EXPECT_TRUE(a.isConnected());
    EXPECT_NE(RecordOf("p1"), nullptr);
    EXPECT_EQ(handedOver.size(), 1u);
}

TEST_F(AdmissionTest, AfterElevenSecondsOfSilenceTheNewConnectionTakesThePlayerOver) {
    Join(a, "p1");
    ASSERT_TRUE(StepUntil([&] { return RecordOf("p1") != nullptr; }));
    // Kept so the end of the test can show that b receives this same record object and not a new
    // one with the same id.
    Testing::FakeRecord* record = RecordOf("p1");
    // Nothing of a's reaches the authority any more.
    a.transport().Simulation().enabled = true;
    a.transport().Simulation().latency = 1.0e6;
    const double silentFrom = clock;
    // Counts on the scripted clock and not in steps, so the length of the silence doesn't depend
    // on the step size. The client a is never disconnected here: its connection is still open on
    // the server when b joins.
    while (clock < silentFrom + 11.0) {
        Step();
    }
    Engine::Testing::LogCapture log;
    Join(b, "p1");
    ASSERT_TRUE(StepUntil([&] { return PlayerOf(b) != nullptr && PlayerOf(b)->PlayerID() == "p1"; }));
    EXPECT_TRUE(Contains(log.Messages(Engine::LogType::Log), "Player reconnected with a new connection: "));
    EXPECT_EQ(PlayerOf(b)->Data(), record);
    EXPECT_EQ(RecordOf("p1"), record);
    // The silent connection is dropped as well, which brings the server back from two connections
    // to one.
    EXPECT_TRUE(StepUntil([&] { return server.Connections().size() == 1; }, 400));
}

TEST_F(AdmissionTest, TheAuthorityResetsAClientsInputControls) {
    Join(a, "p1");
    ASSERT_TRUE(StepUntil([&] { return PlayerOf(a) != nullptr && RecordOf("p1") != nullptr; }));
    {
        // This capture ends with its scope, so the second half starts without it. The comparison
        // is with the whole list, so a second error would fail too.
        Engine::Testing::LogCapture log;
        PlayerOf(a)->TargetRpcResetClientInput();
        ASSERT_TRUE(StepUntil([&] { return !log.Messages(Engine::LogType::Error).empty(); }, 200));
        EXPECT_EQ(log.Messages(Engine::LogType::Error),
                  std::vector<std::string>{"Client does not have a UI Controller"});
    }
    // The fake is not passed to anything, so its construction alone is what makes it reachable for
    // the reset below.
    Testing::FakeClientGameUi ui;
    PlayerOf(a)->TargetRpcResetClientInput();
    ASSERT_TRUE(StepUntil([&] { return ui.resets == 1; }, 200));
}

} // namespace
} // namespace Vorn::Networking

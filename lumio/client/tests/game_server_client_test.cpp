#include "lumio/client/GameServerClient.h"
#include "lumio/client/tests/ScriptedPeer.h"
#include "lumio/messaging/NetworkKeepAlive.h"
#include "lumio/messaging/ScriptedClock.h"
#include "lumio/messaging/TcpClientTransport.h"
#include "lumio/schema/GameServerMessages.h"
#include "lumio/schema/PushMessages.h"
#include "lumio/schema/SessionMessages.h"
#include "models/utility/Logger.h"
#include "models/utility/Time.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Lumio::GameServerClient {
namespace {

using Client::Testing::ScriptedPeer;
using Messaging::InternalMessages::ErrorResponse;
namespace Records = Shared::Queries;
namespace Pushes = Shared::Messages;

// The tests' own deployment values: the client must sign with what its settings give.
LumioGameServerClientSettings TestSettings() {
    LumioGameServerClientSettings settings;
    settings.AuthSecret = u"GameServerTestOnlySecret";
    settings.AuthAlphabet = u"ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    settings.AuthRolling = Utility::RollingHashParameters{41, 1000003};
    return settings;
}

Records::GameServerLogInResponse LogInAnswer(std::int64_t serverUtc) {
    Records::GameServerLogInResponse answer;
    answer.combinedData = Pushes::TitleCombinedDataMessage();
    answer.combinedData->serverUtc = serverUtc;
    return answer;
}

class GameServerClientTest : public ::testing::Test {
protected:
    GameServerClientTest() {
        transport.SetClock(clock);
        Utility::Logger::SetSink([this](Utility::LogType type, std::string_view line) {
            std::lock_guard lock(logMutex);
            logs.emplace_back(type, std::string(line));
        });
        gs.Auth.OnLoggedIn.Add([this] { ++loggedIn; });
        gs.Auth.OnLoggedOut.Add([this] { ++loggedOut; });
        gs.Auth.OnLogInResponse.Add([this](const Records::GameServerLogInResponse&) { ++logInResponses; });
    }
    ~GameServerClientTest() override { Utility::Logger::Reset(); }

    void Pump() {
        gs.Update();
        peer.Pump();
    }
    bool PumpUntil(const std::function<bool()>& done) {
        return Client::Testing::PumpUntil([this] { Pump(); }, done);
    }
    void Connect() {
        ASSERT_TRUE(gs.Start(peer.Endpoint()));
        ASSERT_TRUE(PumpUntil([this] { return transport.Connected() && peer.ConnectionCount() == 1; }));
    }
    void LogIn() {
        peer.Answer<Records::GameServerLogInRequest, Records::GameServerLogInResponse>(LogInAnswer(7));
        gs.Auth.LogIn();
        ASSERT_TRUE(PumpUntil([this] { return gs.Auth.IsLoggedIn(); }));
    }
    std::size_t CountLines(Utility::LogType type, const std::string& part) {
        std::lock_guard lock(logMutex);
        std::size_t count = 0;
        for (const auto& [lineType, line] : logs) {
            count += lineType == type && line.find(part) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<Messaging::ScriptedClock> clock = std::make_shared<Messaging::ScriptedClock>(1000.0);
    ScriptedPeer peer;
    std::unique_ptr<Messaging::TcpClientTransport> owned = std::make_unique<Messaging::TcpClientTransport>();
    Messaging::TcpClientTransport& transport = *owned;
    LumioGameServerClient gs{TestSettings(), std::move(owned)};

    int loggedIn = 0;
    int loggedOut = 0;
    int logInResponses = 0;
    std::mutex logMutex;
    std::vector<std::pair<Utility::LogType, std::string>> logs;
};

TEST_F(GameServerClientTest, LogInOnConnectSendsAProofOfTheSettingsAndAsksForTitleDataAndCatalog) {
    gs.Client.OnConnected.Add([this] { gs.Auth.LogIn(); });
    peer.Answer<Records::GameServerLogInRequest, Records::GameServerLogInResponse>(LogInAnswer(7));
    const std::int64_t before = Utility::Time::UtcNow();

    Connect();
    ASSERT_TRUE(PumpUntil([this] { return gs.Auth.IsLoggedIn(); }));

    const auto requests = peer.Received<Records::GameServerLogInRequest>();
    ASSERT_EQ(requests.size(), 1u);
    const Records::GameServerLogInRequest& request = requests[0];
    const LumioGameServerClientSettings settings = TestSettings();
    EXPECT_TRUE(Records::GameServerLogInRequest::Verify(request, *settings.AuthSecret, *settings.AuthAlphabet,
                                                        *settings.AuthRolling));
    EXPECT_FALSE(Records::GameServerLogInRequest::Verify(request, u"AnotherSecret", *settings.AuthAlphabet,
                                                         *settings.AuthRolling));
    EXPECT_EQ(request.hash.value_or("").size(), 16u);
    EXPECT_GE(request.utc, before);
    EXPECT_LE(request.utc, Utility::Time::UtcNow());
    EXPECT_TRUE(request.getTitleData);
    EXPECT_TRUE(request.getCatalog);
}

TEST_F(GameServerClientTest, SecondLogInRaisesOnLoggedInOnceButEveryResponse) {
    Connect();
    peer.Answer<Records::GameServerLogInRequest, Records::GameServerLogInResponse>(LogInAnswer(42));
    std::vector<std::int64_t> answers;
    const auto onLogin = [&](const Records::GameServerLogInResponse& answer) {
        answers.push_back(answer.combinedData->serverUtc);
    };

    gs.Auth.LogIn(std::nullopt, onLogin, {});
    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 1; }));
    gs.Auth.LogIn(std::nullopt, onLogin, {});
    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 2; }));

    EXPECT_EQ(loggedIn, 1);
    EXPECT_EQ(logInResponses, 2);
    EXPECT_EQ(answers, (std::vector<std::int64_t>{42, 42}));
}

TEST_F(GameServerClientTest, LogInErrorDropsOnlyALoggedInState) {
    struct Case {
        const char* name;
        bool loggedInFirst;
        int loggedOutEvents;
    };
    const Case cases[] = {{"while logged out", false, 0}, {"while logged in", true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loggedOut = 0;
        if (!transport.Connected()) {
            Connect();
        }
        if (c.loggedInFirst) {
            LogIn();
        }
        peer.Fail<Records::GameServerLogInRequest>(401, std::string("bad proof"));
        std::optional<std::int32_t> failure;
        const std::size_t linesBefore = CountLines(Utility::LogType::Error, "Authentication error : ");

        gs.Auth.LogIn(std::nullopt, {}, [&](const ErrorResponse& error) { failure = error.code; });
        ASSERT_TRUE(PumpUntil([&] { return failure.has_value(); }));

        EXPECT_EQ(*failure, 401);
        EXPECT_FALSE(gs.Auth.IsLoggedIn());
        EXPECT_EQ(loggedOut, c.loggedOutEvents);
        EXPECT_EQ(
            CountLines(Utility::LogType::Error, "Authentication error : ErrorCode (401) Message : bad proof"),
            linesBefore + 1);
    }
}

TEST_F(GameServerClientTest, DefaultSettingsRefuseTheLogInWithoutSendingIt) {
    auto transportOwned = std::make_unique<Messaging::TcpClientTransport>();
    Messaging::TcpClientTransport& defaultTransport = *transportOwned;
    LumioGameServerClient unset(LumioGameServerClientSettings::Default(), std::move(transportOwned));
    EXPECT_FALSE(LumioGameServerClientSettings::Default().AuthSecret.has_value());
    EXPECT_FALSE(LumioGameServerClientSettings::Default().AuthAlphabet.has_value());
    const auto pump = [&] {
        unset.Update();
        peer.Pump();
    };
    ASSERT_TRUE(unset.Start(peer.Endpoint()));
    ASSERT_TRUE(Client::Testing::PumpUntil(pump, [&] { return defaultTransport.Connected(); }));
    std::optional<std::int32_t> failure;

    unset.Auth.LogIn(std::nullopt, {}, [&](const ErrorResponse& error) { failure = error.code; });

    EXPECT_EQ(failure, 401) << "refused at once, before any query";
    EXPECT_FALSE(unset.Auth.IsLoggedIn());
    EXPECT_EQ(CountLines(Utility::LogType::Error, "Authentication error : ErrorCode (401)"), 1u);
    // The stream is ordered: a log-in sent first would arrive before this report.
    peer.Answer<Records::GameServerUpdateStateRequest, Records::OkResponse>(Records::OkResponse());
    bool reported = false;
    unset.Data.UpdateState({}, [&](const Records::OkResponse&) { reported = true; });
    ASSERT_TRUE(Client::Testing::PumpUntil(pump, [&] { return reported; }));
    EXPECT_EQ(peer.Count<Records::GameServerLogInRequest>(), 0u);
}

TEST_F(GameServerClientTest, ClosingTheConnectionLogsOutWithoutTheLogOutMessage) {
    Connect();
    LogIn();

    peer.Server().TransportDisconnect(peer.Connection());
    ASSERT_TRUE(PumpUntil([&] { return !gs.Auth.IsLoggedIn(); }));

    EXPECT_EQ(loggedOut, 1);
    EXPECT_EQ(peer.Count<Pushes::GameServerLogOutMessage>(), 0u);
}

TEST_F(GameServerClientTest, LogOutWhileConnectedSendsTheLogOutMessage) {
    Connect();
    LogIn();

    gs.Auth.LogOut();

    EXPECT_FALSE(gs.Auth.IsLoggedIn());
    EXPECT_EQ(loggedOut, 1);
    ASSERT_TRUE(PumpUntil([&] { return peer.Count<Pushes::GameServerLogOutMessage>() == 1; }));
    gs.Auth.LogOut();
    EXPECT_EQ(loggedOut, 1) << "the state is already dropped";
}

TEST_F(GameServerClientTest, ReportsReachTheBackendWithTheirFields) {
    Connect();
    peer.Answer<Records::GameServerUpdateStateRequest, Records::OkResponse>(Records::OkResponse());
    peer.Answer<Records::GameServerDestroyTicketsRequest, Records::OkResponse>(Records::OkResponse());
    peer.Answer<Records::GameServerUnassignTicketRequest, Records::OkResponse>(Records::OkResponse());
    Records::GameServerUnassignRoomMatchResponse room;
    room.room = Shared::Models::RoomModel();
    room.room->id = "R:ROOM";
    peer.Answer<Records::GameServerUnassignRoomMatchRequest, Records::GameServerUnassignRoomMatchResponse>(
        room);
    peer.Answer<Records::GameServerGetPlayerGameplayDataRequest,
                Records::GameServerGetPlayerGameplayDataResponse>(
        [](const Records::GameServerGetPlayerGameplayDataRequest& request) {
            Records::GameServerGetPlayerGameplayDataResponse response;
            response.userId = request.userId;
            return response;
        });
    peer.Answer<Records::GameServerGetTitleDataRequest, Records::GameServerGetTitleDataResponse>(
        Records::GameServerGetTitleDataResponse());
    std::vector<std::string> answers;
    const auto ok = [&](std::string name) {
        return [&answers, name](const Records::OkResponse&) { answers.push_back(name); };
    };

    Records::GameServerState state;
    state.allocationState = Records::AllocationState::Allocated;
    gs.Data.UpdateState(state, ok("state"));
    gs.Methods.DestroyTickets({"t1", "t2"}, ok("destroy"));
    gs.Methods.UnassignTicket("t3", {"u1"}, ok("unassign"));
    gs.Methods.UnassignRoomMatch("R:ROOM", [&](const Records::GameServerUnassignRoomMatchResponse& response) {
        answers.push_back("room:" + response.room->id.value_or(""));
    });
    gs.Methods.GetPlayerGameplayData("u2",
                                     [&](const Records::GameServerGetPlayerGameplayDataResponse& response) {
                                         answers.push_back("player:" + response.userId.value_or(""));
                                     });
    gs.Methods.GetTitleData(
        [&](const Records::GameServerGetTitleDataResponse&) { answers.push_back("title"); });
    EXPECT_TRUE(gs.Data.SendUserConnectedMessage("u5", "t5"));
    EXPECT_TRUE(gs.Data.SendUserDisconnectedMessage("u6"));
    ASSERT_TRUE(
        PumpUntil([&] { return answers.size() == 6 && peer.Count<Pushes::UserDisconnectedMessage>() == 1; }));

    EXPECT_EQ(answers, (std::vector<std::string>{"state", "destroy", "unassign", "room:R:ROOM", "player:u2",
                                                 "title"}));
    const auto stateSent = peer.Received<Records::GameServerUpdateStateRequest>();
    ASSERT_EQ(stateSent.size(), 1u);
    EXPECT_EQ(stateSent[0].state->allocationState, Records::AllocationState::Allocated);
    EXPECT_EQ(peer.Received<Records::GameServerDestroyTicketsRequest>()[0].ticketIds,
              (std::vector<std::string>{"t1", "t2"}));
    const auto unassign = peer.Received<Records::GameServerUnassignTicketRequest>()[0];
    EXPECT_EQ(unassign.ticketId, "t3");
    EXPECT_EQ(unassign.userIds, std::vector<std::string>{"u1"});
    EXPECT_EQ(peer.Received<Records::GameServerUnassignRoomMatchRequest>()[0].roomId, "R:ROOM");
    const auto title = peer.Received<Records::GameServerGetTitleDataRequest>()[0];
    EXPECT_FALSE(title.titleData);
    EXPECT_FALSE(title.catalog);
    const auto connected = peer.Received<Pushes::UserConnectedMessage>()[0];
    EXPECT_EQ(connected.userID, "u5");
    EXPECT_EQ(connected.ticket, "t5");
    EXPECT_EQ(peer.Received<Pushes::UserDisconnectedMessage>()[0].userID, "u6");
}

TEST_F(GameServerClientTest, QueriesFailWith408AfterTenSecondsAndAreNeverRetried) {
    Connect();
    transport.KeepAlive().KeepAliveInterval = 1e9; // time-outs only; no pings on the scripted clock
    std::vector<std::string> failures;
    const auto failed = [&](std::string name) {
        return [&failures, name](const auto&, const ErrorResponse& error) {
            failures.push_back(name + ":" + std::to_string(error.code));
        };
    };
    gs.Data.UpdateState({}, {}, failed("state"));
    gs.Methods.DestroyTickets({"t1"}, {}, failed("destroy"));
    gs.Methods.UnassignTicket("t2", {}, {}, failed("unassign"));
    gs.Methods.UnassignRoomMatch("R:X", {}, failed("room"));
    gs.Methods.GetPlayerGameplayData("u1", {}, failed("player"));
    gs.Methods.GetTitleData({}, failed("title"));
    gs.Auth.LogIn(std::nullopt, {}, [&](const ErrorResponse& error) {
        failures.push_back("login:" + std::to_string(error.code));
    });
    ASSERT_TRUE(PumpUntil([&] { return peer.Count<Records::GameServerLogInRequest>() == 1; }));

    clock->Advance(9.9);
    Pump();
    EXPECT_TRUE(failures.empty()) << "no answer yet, but still within the 10 seconds";
    clock->Advance(0.6);
    Pump();

    // Each query fails once; the sweep's order is the operator's, not the order of sending.
    std::sort(failures.begin(), failures.end());
    EXPECT_EQ(failures, (std::vector<std::string>{"destroy:408", "login:408", "player:408", "room:408",
                                                  "state:408", "title:408", "unassign:408"}));
    EXPECT_EQ(CountLines(Utility::LogType::Error, "Authentication error : ErrorCode (408)"), 1u);
    clock->Advance(30.0);
    Pump();
    // The stream is ordered: once this arrives, any resend made before it has arrived too.
    EXPECT_TRUE(gs.Data.SendUserDisconnectedMessage("marker"));
    ASSERT_TRUE(PumpUntil([&] { return peer.Count<Pushes::UserDisconnectedMessage>() == 1; }));
    EXPECT_EQ(peer.Count<Records::GameServerUpdateStateRequest>(), 1u);
    EXPECT_EQ(peer.Count<Records::GameServerDestroyTicketsRequest>(), 1u);
    EXPECT_EQ(peer.Count<Records::GameServerUnassignTicketRequest>(), 1u);
    EXPECT_EQ(peer.Count<Records::GameServerUnassignRoomMatchRequest>(), 1u);
    EXPECT_EQ(peer.Count<Records::GameServerGetPlayerGameplayDataRequest>(), 1u);
    EXPECT_EQ(peer.Count<Records::GameServerGetTitleDataRequest>(), 1u);
    EXPECT_EQ(peer.Count<Records::GameServerLogInRequest>(), 1u);
}

TEST_F(GameServerClientTest, CombinedDataPushRaisesTheEvent) {
    Connect();
    std::optional<std::int64_t> serverUtc;
    gs.Data.OnCombinedDataMessage.Add(
        [&](const Pushes::CombinedDataMessage& message) { serverUtc = message.serverUtc; });
    Pushes::CombinedDataMessage push;
    push.serverUtc = 123456;

    ASSERT_TRUE(peer.Push(push));
    ASSERT_TRUE(PumpUntil([&] { return serverUtc.has_value(); }));

    EXPECT_EQ(*serverUtc, 123456);
}

TEST_F(GameServerClientTest, OneWayMessagesWhileNotConnectedAreRefused) {
    EXPECT_FALSE(gs.Data.SendUserConnectedMessage("u1", "t1"));
    EXPECT_FALSE(gs.Data.SendUserDisconnectedMessage("u1"));
}

// Records where the facade asks its network client to connect.
class RecordingClient final : public Messaging::NetworkClient {
public:
    void Connect(const std::string& ip, std::uint16_t port) override { endpoints.emplace_back(ip, port); }
    using NetworkClient::Connect;
    void Disconnect() override {}
    bool TransportSend(std::int32_t, std::span<const std::uint8_t>) override { return false; }

    std::vector<std::pair<std::string, std::uint16_t>> endpoints;
};

TEST(GameServerClientStartTest, EndpointTextAndAddressWithDefaultPortReachTheSameEndpoint) {
    auto owned = std::make_unique<RecordingClient>();
    RecordingClient& recorder = *owned;
    LumioGameServerClient gs(LumioGameServerClientSettings::Default(), std::move(owned));

    EXPECT_TRUE(gs.Start("10.0.0.5:7101"));
    gs.Start(std::string("10.0.0.5"), LumioGameServerClient::DefaultPort);
    EXPECT_FALSE(gs.Start("10.0.0.5")) << "an endpoint text needs its port";

    const std::pair<std::string, std::uint16_t> expected{"10.0.0.5", 7101};
    EXPECT_EQ(recorder.endpoints, (std::vector{expected, expected}));
}

} // namespace
} // namespace Lumio::GameServerClient

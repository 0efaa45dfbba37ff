/*
 * Runs a real game-server client over TCP against a backend that accepts its proof, and checks the
 * sign-in, the requests open to a signed-in server and what is logged about it. Whether a
 * connection counts as a game server is decided by the backend per connection, so the tests first
 * find the connection's id and then ask the host about it. Calls on the client answer through
 * callbacks, and nothing arrives unless the host and the client are both pumped. A second fixture
 * sends the same kinds of request from an ordinary player, who must be turned away.
 */
#include "backend/progress/ProgressService.h"
// The models above come before anything of the game client: the client brings a Shared::Utility
// namespace that some model headers would then resolve their Utility:: names against.
#include "backend/core/testing/BackendFixture.h"
#include "backend/progress/tests/ProgressTestSupport.h"
#include "lumio/client/GameServerClient.h"
#include "lumio/messaging/TcpClientTransport.h"
#include "lumio/schema/GameServerMessages.h"
#include "lumio/schema/SessionMessages.h"
#include "models/utility/Logger.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Lumio::Backend::Progress {
namespace {

using namespace Testing;
using GameServerClient::LumioGameServerClient;
using GameServerClient::LumioGameServerClientSettings;

// The tests' own deployment values.
Utility::SignInHashSettings ServerProof() {
    // Used for the backend's settings and for the client's, because a proof is accepted only when
    // both sides work with the same values.
    Utility::SignInHashSettings proof;
    proof.secret = u"GameServerTestOnlySecret";
    proof.alphabet = u"ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    proof.rolling = Utility::RollingHashParameters{41, 1000003};
    return proof;
}

// Takes the secret separately, so a forger's settings differ from the right ones in the secret
// alone.
LumioGameServerClientSettings ClientSettings(std::u16string secret) {
    const auto proof = ServerProof();
    LumioGameServerClientSettings settings;
    settings.AuthSecret = std::move(secret);
    settings.AuthAlphabet = proof.alphabet;
    settings.AuthRolling = proof.rolling;
    return settings;
}

// A backend whose deployment lets game servers in, with a real game-server client.
class GameServerTest : public ::testing::Test {
protected:
    static BackendSettings WithServerProof() {
        // Starts from the shared test settings, which on their own let no game server in.
        BackendSettings settings = Backend::Testing::TestSettings();
        settings.gameServerSignIn = ServerProof();
        return settings;
    }

    // Connects a game-server client and returns its connection on the backend's side.
    std::int32_t Connect(LumioGameServerClient& gameServer) {
        // The ids are noted before the client starts; the one that was not there before is the new
        // connection. Connect one client at a time, or the new id could belong to another.
        const auto before = own.host.Server().ConnectionIds();
        gameServer.Start("127.0.0.1", own.host.Port());
        std::int32_t found = -1;
        EXPECT_TRUE(own.PumpUntil([&] {
            for (const std::int32_t id : own.host.Server().ConnectionIds()) {
                found = std::find(before.begin(), before.end(), id) == before.end() ? id : found;
            }
            // Both sides must be ready: the backend may list the connection before the client
            // knows that it is connected, or the other way round.
            return gameServer.Client.Connected() && found >= 0;
        }));
        // Still -1 when no new connection turned up before pumping stopped.
        return found;
    }

    // Logs the server in; 0 when accepted, else the error code.
    std::int32_t LogIn(LumioGameServerClient& gameServer,
                       std::optional<Q::GameServerLogInResponse>* answer = nullptr) {
        // Empty until one of the callbacks runs, which tells no answer yet apart from the 0 of an
        // accepted login. If none comes, the result is -1, so it cannot pass for success.
        std::optional<std::int32_t> code;
        gameServer.Auth.LogIn(
            std::nullopt,
            [&](const Q::GameServerLogInResponse& response) {
                code = 0;
                if (answer != nullptr) {
                    *answer = response;
                }
            },
            [&](const ErrorResponse& error) { code = error.code; });
        EXPECT_TRUE(own.PumpUntil([&] { return code.has_value(); }));
        return code.value_or(-1);
    }

    std::unique_ptr<LumioGameServerClient> MakeServer(std::u16string secret) {
        auto made = std::make_unique<LumioGameServerClient>(
            ClientSettings(std::move(secret)), std::make_unique<Messaging::TcpClientTransport>());
        // Without this pump the client would never handle its traffic while the host is pumped. It
        // keeps a plain pointer, so the client must stay alive for as long as the host is pumped.
        own.extraPumps.push_back([raw = made.get()] { raw->Update(); });
        return made;
    }

    OwnHost own{Backend::Testing::TestContent(Backend::Testing::TestSettings()), WithServerProof()};
    // Declared after the host because MakeServer registers the client's pump there; it is also
    // destroyed first.
    std::unique_ptr<LumioGameServerClient> server = MakeServer(u"GameServerTestOnlySecret");
};

TEST_F(GameServerTest, TheRightProofSignsInAndGetsTitleDataAndCatalog) {
    const std::int32_t connection = Connect(*server);
    std::optional<Q::GameServerLogInResponse> answer;
    ASSERT_EQ(LogIn(*server, &answer), 0);
    EXPECT_TRUE(server->Auth.IsLoggedIn());
    EXPECT_TRUE(own.host.IsGameServer(connection));
    ASSERT_TRUE(answer && answer->combinedData);
    // The times can be compared exactly because the backend's clock is the fixture's own value.
    EXPECT_EQ(answer->combinedData->serverUtc, own.now);
    EXPECT_EQ(answer->combinedData->catalog->size(), own.host.GetContent().catalog.size());
    EXPECT_TRUE(answer->combinedData->titleData->Find("trophy_road") != nullptr);

    server->Auth.LogOut();
    // Logging out takes effect on the backend only once the message has been handled, hence the
    // wait.
    EXPECT_TRUE(own.PumpUntil([&] { return !own.host.IsGameServer(connection); }));
}

TEST_F(GameServerTest, ForgedAndStaleProofsAreRefused) {
    // Uses the right alphabet and rolling parameters, so the wrong secret is the only reason for
    // the 401.
    auto forger = MakeServer(u"AGuessedSecret");
    const std::int32_t forgerConnection = Connect(*forger);
    EXPECT_EQ(LogIn(*forger), 401);
    EXPECT_FALSE(own.host.IsGameServer(forgerConnection));

    // A proof overheard ten minutes ago still matches its time stamp, but is too old.
    TestClient& replayer = own.AddClient();
    const auto proof = ServerProof();
    // The proof is built with the right secret for a time 600,000 ms in the past, so only its age
    // can get it refused.
    auto stale = Q::GameServerLogInRequest::Create(proof.secret, proof.alphabet, proof.rolling,
                                                   own.now - 10 * 60 * 1000);
    ASSERT_TRUE(stale);
    EXPECT_EQ(Code(SendRaw<Q::GameServerLogInResponse>(own.Pump(), replayer, stale.Value())), 401);
    auto altered =
        Q::GameServerLogInRequest::Create(proof.secret, proof.alphabet, proof.rolling, own.now).Value();
    // Moves the time stamp by one after the proof was made. The time is still fresh, but the proof
    // no longer belongs to it.
    altered.utc += 1;
    EXPECT_EQ(Code(SendRaw<Q::GameServerLogInResponse>(own.Pump(), replayer, altered)), 401);
    EXPECT_FALSE(own.host.IsGameServer(replayer.connection));
}

TEST_F(GameServerTest, ASignedInServerReportsItsStateAndReadsPlayersAndTitleData) {
    TestClient& player = own.AddClient();
    own.SignInDirectly(player, "P1");
    const std::int32_t connection = Connect(*server);
    ASSERT_EQ(LogIn(*server), 0);

    // Either callback fills this in, so a refusal ends the wait as well and shows up as its error
    // code.
    std::optional<std::int32_t> stateCode;
    Q::GameServerState allocated;
    allocated.allocationState = Q::AllocationState::Allocated;
    server->Data.UpdateState(
        allocated, [&](const Q::OkResponse&) { stateCode = 0; },
        [&](const Q::GameServerUpdateStateRequest&, const ErrorResponse& error) { stateCode = error.code; });
    ASSERT_TRUE(own.PumpUntil([&] { return stateCode.has_value(); }));
    EXPECT_EQ(*stateCode, 0);
    // The state is kept under the server's id, which the host gives for the connection.
    EXPECT_EQ(own.service.ReportedState(own.host.GameServerId(connection)), Q::AllocationState::Allocated);

    std::optional<Answer<Q::GameServerGetPlayerGameplayDataResponse>> data;
    const auto ask = [&](const std::string& userId) {
        // Clears the previous answer; otherwise the wait below would end at once and the old
        // answer would be read again.
        data.reset();
        server->Methods.GetPlayerGameplayData(
            userId, [&](const Q::GameServerGetPlayerGameplayDataResponse& response) { data = response; },
            [&](const Q::GameServerGetPlayerGameplayDataRequest&, const ErrorResponse& error) {
                data = error;
            });
        EXPECT_TRUE(own.PumpUntil([&] { return data.has_value(); }));
        return Code(*data);
    };
    ASSERT_EQ(ask("P1"), 0);
    // A reference into data, which the next ask resets, so the checks on it have to come before
    // the request for NOBODY.
    const auto& found = std::get<Q::GameServerGetPlayerGameplayDataResponse>(*data);
    EXPECT_EQ(found.userId, "P1");
    EXPECT_EQ(found.inventory->heroes.size(), own.host.Players().Load("P1")->inventory.heroes.size());
    EXPECT_EQ(ask("NOBODY"), 404);

    std::optional<Q::GameServerGetTitleDataResponse> titles;
    server->Methods.GetTitleData(
        [&](const Q::GameServerGetTitleDataResponse& response) { titles = response; });
    ASSERT_TRUE(own.PumpUntil([&] { return titles.has_value(); }));
    EXPECT_FALSE(titles->combinedData->catalog) << "neither part was asked for";
    EXPECT_FALSE(titles->combinedData->titleData);
}

TEST_F(GameServerTest, ItsPlayersJoiningAndLeavingAndItsStatesAreLogged) {
    std::vector<std::string> lines;
    // Installed before the connection is made and limited to lines about game servers. The exact
    // comparison at the end therefore also fails if connecting or logging in writes such a line.
    Utility::Logger::SetSink([&lines](Utility::LogType, std::string_view message) {
        if (message.find("Game server ") != std::string_view::npos) {
            lines.emplace_back(message);
        }
    });
    const std::int32_t connection = Connect(*server);
    ASSERT_EQ(LogIn(*server), 0);
    const std::string id = own.host.GameServerId(connection);
    EXPECT_TRUE(server->Data.SendUserConnectedMessage("P7", "T7"));
    EXPECT_TRUE(server->Data.SendUserDisconnectedMessage("P7"));
    Q::GameServerState ready;
    ready.allocationState = Q::AllocationState::Ready;
    // No callbacks are given: the log line is the evidence that the state arrived. The two user
    // messages before it have no answer to wait for either.
    server->Data.UpdateState(ready, {}, {});
    EXPECT_TRUE(own.PumpUntil([&] { return lines.size() >= 3; }));
    // The sink writes to the local vector, so it must be removed before that vector goes out of
    // scope.
    Utility::Logger::Reset();
    const std::vector<std::string> expected = {"Game server " + id + " user connected P7 ticket T7",
                                               "Game server " + id + " user disconnected P7",
                                               "Game server " + id + " state Ready"};
    EXPECT_EQ(lines, expected);
}

// An ordinary player on a backend with the shared test settings. No standings lookup is passed, as
// no leaderboard claim is made here.
class PlayerConnectionTest : public Backend::Testing::BackendFixture {
protected:
    PlayerConnectionTest() { SignInDirectly(player, "P1"); }
    Pumper Pump() {
        return [this](const std::function<bool()>& done) { return PumpUntil(done); };
    }
    TestClient& player = AddClient();
    ProgressService service{host, {}, 7};
};

// Being signed in as a player gives no right to a server's requests, not even for the player's own
// data; the grant would otherwise pay out 1000 gems.
TEST_F(PlayerConnectionTest, GameServerRequestsFromAPlayerAreRefused) {
    Q::GameServerGetPlayerGameplayDataRequest data;
    data.userId = "P1";
    Q::GameServerUpdateStateRequest state;
    state.state = Q::GameServerState{};
    Q::GrantMatchRewardRequest grant;
    grant.heroId = "h_panda";
    grant.rewardGems = 1000;
    EXPECT_EQ(Code(SendRaw<Q::GameServerGetPlayerGameplayDataResponse>(Pump(), player, data)), 401);
    EXPECT_EQ(Code(SendRaw<Q::OkResponse>(Pump(), player, state)), 401);
    EXPECT_EQ(
        Code(SendRaw<Q::GameServerGetTitleDataResponse>(Pump(), player, Q::GameServerGetTitleDataRequest{})),
        401);
    EXPECT_EQ(Code(SendRaw<Q::GrantMatchRewardResponse>(Pump(), player, grant)), 401);

    // The shared test settings give game servers no proof: even the right one is refused.
    EXPECT_EQ(Code(SendRaw<Q::GameServerLogInResponse>(
                  Pump(), player,
                  Q::GameServerLogInRequest::Create(ServerProof().secret, ServerProof().alphabet,
                                                    ServerProof().rolling, now)
                      .Value())),
              401);
}

} // namespace
} // namespace Lumio::Backend::Progress

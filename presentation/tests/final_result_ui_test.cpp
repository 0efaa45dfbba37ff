// The result screen's receiver on a phone host: it installs the channel's handler once a client exists,
// keeps its own copy of the result, raises the application event once and has the hand-off disconnect
// three seconds later.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "foundation/core/GameEvents.h"
#include "match/MatchResultChannel.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"
#include "netcode/Transport.h"
#include "netplay/GameServerConnector.h"
#include "presentation/FinalResultUI.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

class FinalResultUITest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Listen(0)); }
    void TearDown() override {
        Game::GameEvents::OnMatchResultReceived.Clear();
        client.Disconnect();
        server.Shutdown();
        Engine::Application::Shutdown();
        MatchResultChannel::Reset();
    }
    void Step(float delta = 0.1f) { Engine::Application::Step(delta); }
    static MatchResultMessage Result(const std::string& playerId) {
        MatchResultMessage message;
        auto& team = message.result.teams.emplace_back();
        team.id = 1;
        team.status = Lumio::Shared::Models::MatchStatus::Won;
        team.players.emplace_back().id = playerId;
        return message;
    }

    Engine::Testing::EngineScope engine;
    Netcode::NetworkServer server;
    Netcode::NetworkClient client;
};

TEST_F(FinalResultUITest, TheResultIsKeptRaisedOnceAndTheMatchLeftThreeSecondsLater) {
    auto* connector =
        Engine::GameObject::Create("connector")->AddComponent<Networking::GameServerConnector>();
    connector->Endpoint = "local";
    // The arena is in before the local match's client exists.
    auto* screen = Engine::GameObject::Create("result")->AddComponent<FinalResultUI>();
    Step();
    ASSERT_TRUE(client.ConnectHost(server));
    Step();

    std::vector<std::string> raised;
    const MatchResultMessage* raisedCopy = nullptr;
    Game::GameEvents::OnMatchResultReceived.Add([&](const MatchResultMessage& message) {
        raised.push_back(message.result.teams.at(0).players.at(0).id.value_or(""));
        raisedCopy = &message;
    });
    MatchResultChannel::ServerSend(Result("p1"), Netcode::Transport::ReliableChannel);
    Step();
    ASSERT_EQ(raised, std::vector<std::string>{"p1"});
    ASSERT_TRUE(screen->HasResult());
    // What was raised is the screen's own copy, not the pooled message.
    EXPECT_EQ(raisedCopy, &screen->Result());
    EXPECT_EQ(screen->Result().result.teams.at(0).players.at(0).id, "p1");

    for (int i = 0; i < 28; ++i) {
        Step();
    }
    EXPECT_TRUE(connector->Endpoint.has_value());
    for (int i = 0; i < 3; ++i) {
        Step();
    }
    EXPECT_FALSE(connector->Endpoint.has_value());
    EXPECT_EQ(raised.size(), 1u);
}

} // namespace
} // namespace Vorn::Gameplay

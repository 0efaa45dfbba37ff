/*
 * Checks that the server turns away clients beyond maxConnections, tells them why, and gives a
 * freed place to the next one. Clients join over loopback and the tests step frames until the
 * server's ready count or the refused client's reason shows the result.
 */
#include "NetTestSupport.h"
#include "engine/core/Testing.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace Netcode {
namespace {

using Testing::StepUntil;

class ConnectionLimitTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (auto& client : clients) {
            client->Disconnect();
        }
        server.Shutdown();
    }

    // The clients are held by pointer so that the returned reference stays valid when a later Join
    // grows the vector. Connect succeeding only means that the attempt has begun: a client that is
    // refused later passes this check too.
    NetworkClient& Join() {
        clients.push_back(std::make_unique<NetworkClient>());
        EXPECT_TRUE(clients.back()->Connect("127.0.0.1", server.Port()));
        return *clients.back();
    }

    int ReadyCount() const {
        int ready = 0;
        for (auto* connection : server.Connections()) {
            ready += connection->isReady() ? 1 : 0;
        }
        return ready;
    }

    Engine::Testing::EngineScope engine;
    NetworkServer server;
    std::vector<std::unique_ptr<NetworkClient>> clients;
};

TEST_F(ConnectionLimitTest, AClientOverTheLimitIsToldTheServerIsFullAndItsSlotComesBack) {
    server.Settings().maxConnections = 2;
    ASSERT_TRUE(server.Listen(0));
    Engine::Testing::LogCapture log;
    NetworkClient& first = Join();
    Join();
    ASSERT_TRUE(StepUntil([&] { return ReadyCount() == 2; }));

    bool refusedSawDisconnect = false;
    NetworkClient& refused = Join();
    // Adding the handler after Join is early enough, because the refusal needs frames to arrive
    // and none has run yet.
    refused.OnDisconnected().Add([&] { refusedSawDisconnect = true; });
    ASSERT_TRUE(StepUntil([&] { return refusedSawDisconnect; }));
    EXPECT_EQ(refused.disconnectReason(), "server full");
    EXPECT_FALSE(refused.isConnected());
    EXPECT_EQ(server.Connections().size(), 2u);
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              std::vector<std::string>{"Refusing connection 3: the server is full"});

    // A place that frees up is taken by the next client.
    first.Disconnect();
    // The server must have noticed the departure before the next Join, or the newcomer would still
    // find two places taken and be refused.
    ASSERT_TRUE(StepUntil([&] { return server.Connections().size() == 1; }));
    Join();
    EXPECT_TRUE(StepUntil([&] { return ReadyCount() == 2; }));
}

TEST_F(ConnectionLimitTest, TheHostsOwnClientCountsAgainstTheLimit) {
    server.Settings().maxConnections = 1;
    ASSERT_TRUE(server.Listen(0));
    NetworkClient host;
    ASSERT_TRUE(host.ConnectHost(server));
    NetworkClient& refused = Join();
    ASSERT_TRUE(StepUntil([&] { return refused.disconnectReason() == "server full"; }));
    EXPECT_EQ(server.Connections().size(), 1u);
    // This client is a local and not in the clients list, so TearDown does not disconnect it. It
    // has to leave before it is destroyed, while the server is still running.
    host.Disconnect();
}

} // namespace
} // namespace Netcode

#include "NetTestSupport.h"
#include "engine/core/Testing.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkMessages.h"
#include "netcode/NetworkServer.h"
#include "netcode/Transport.h"

#include <algorithm>
#include <enet/enet.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Netcode {
namespace {

using Testing::StepFrames;
using Testing::StepUntil;

struct ChatMessage final : NetworkMessage {
    ENGINE_TYPE("Tests.ChatMessage")
public:
    std::string text;
    std::int32_t number = 0;
    void Serialize(NetworkWriter& w) const override {
        w.WriteString(text);
        w.WritePackedInt32(number);
    }
    void Deserialize(NetworkReader& r) override {
        text = r.ReadStringOrEmpty();
        number = r.ReadPackedInt32();
    }
    void Reset() override {
        text.clear();
        number = 0;
    }
};

struct Received {
    int connectionId;
    std::string text;
    std::int32_t number;
};

class TransportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Listen(0));
        ASSERT_NE(server.Port(), 0);
        server.OnConnected().Add(
            [this](NetworkConnectionToClient& c) { serverConnected.push_back(c.connectionId()); });
        server.OnDisconnected().Add(
            [this](NetworkConnectionToClient& c) { serverDisconnected.push_back(c.connectionId()); });
        server.RegisterHandler<ChatMessage>([this](NetworkConnectionToClient& c, ChatMessage& m) {
            atServer.push_back({c.connectionId(), m.text, m.number});
        });
        for (auto* client : {&a, &b}) {
            client->RegisterHandler<ChatMessage>([this, client](NetworkConnection&, ChatMessage& m) {
                (client == &a ? atA : atB).push_back({0, m.text, m.number});
            });
            client->OnDisconnected().Add([this, client] { ++(client == &a ? aDisconnects : bDisconnects); });
            ASSERT_TRUE(client->Connect("127.0.0.1", server.Port()));
        }
        ASSERT_TRUE(StepUntil(
            [&] { return a.isConnected() && b.isConnected() && server.Connections().size() == 2; }));
    }

    // Declared before the peers: their handlers write here while the peers shut down.
    std::vector<int> serverConnected, serverDisconnected;
    std::vector<Received> atServer, atA, atB;
    int aDisconnects = 0, bDisconnects = 0;
    Engine::Testing::EngineScope engine;
    NetworkServer server;
    NetworkClient a;
    NetworkClient b;

    int IdOf(NetworkClient& client) {
        // Each client's first message tells which connection it is on the server.
        ChatMessage hello;
        hello.text = &client == &a ? "a" : "b";
        client.Send(hello);
        const auto before = atServer.size();
        EXPECT_TRUE(StepUntil([&] { return atServer.size() > before; }));
        return atServer.back().connectionId;
    }
};

TEST_F(TransportTest, ServerAndTwoClientsConnectWithDistinctIds) {
    ASSERT_EQ(serverConnected.size(), 2u);
    EXPECT_NE(serverConnected[0], serverConnected[1]);
    EXPECT_GE(serverConnected[0], 1);
    EXPECT_TRUE(NetworkServer::active());
    EXPECT_EQ(NetworkServer::Active(), &server);
}

TEST_F(TransportTest, MessagesReachTheirHandlersOnBothChannels) {
    ChatMessage m;
    for (int channel : {Transport::ReliableChannel, Transport::UnreliableChannel}) {
        m.text = "from a";
        m.number = -7 - channel;
        a.Send(m, channel);
    }
    ASSERT_TRUE(StepUntil([&] { return atServer.size() == 2; }));
    EXPECT_EQ(atServer[0].text, "from a");
    EXPECT_EQ(atServer[0].connectionId, atServer[1].connectionId);
    EXPECT_EQ(atServer[0].number + atServer[1].number, -15);

    const int idA = atServer[0].connectionId;
    m.text = "to a";
    m.number = 1;
    server.Connection(idA)->Send(m, Transport::UnreliableChannel);
    m.text = "to all";
    server.SendToAll(m);
    ASSERT_TRUE(StepUntil([&] { return atA.size() == 2 && atB.size() == 1; }));
    EXPECT_EQ(atB[0].text, "to all");

    std::vector<NetworkConnection*> list;
    for (auto* c : server.Connections()) {
        list.push_back(c);
    }
    m.text = "to list";
    server.SendToList(list, m);
    ASSERT_TRUE(StepUntil([&] { return atA.size() == 3 && atB.size() == 2; }));
    EXPECT_EQ(atA.back().text, "to list");
    EXPECT_EQ(atB.back().text, "to list");
}

TEST_F(TransportTest, OneBlockSentToSeveralConnectionsReachesEachOnceAndAnUnknownOneIsReported) {
    const int idA = IdOf(a);
    const int idB = IdOf(b);
    for (int channel : {Transport::ReliableChannel, Transport::UnreliableChannel}) {
        SCOPED_TRACE(channel);
        atA.clear();
        atB.clear();
        ChatMessage m;
        m.text = "shared";
        m.number = channel;
        NetworkWriter writer;
        PackMessage(m, writer);
        const std::uint64_t sentBefore = server.transport().Counters().packetsSent;
        const std::vector<int> ids{idA, 999, idB};
        EXPECT_FALSE(server.transport().Send(ids, channel, writer.ToSpan()));
        EXPECT_EQ(server.transport().Counters().packetsSent, sentBefore + 2);
        ASSERT_TRUE(StepUntil([&] { return atA.size() == 1 && atB.size() == 1; }));
        StepFrames(5);
        ASSERT_EQ(atA.size(), 1u);
        ASSERT_EQ(atB.size(), 1u);
        EXPECT_EQ(atA[0].text, "shared");
        EXPECT_EQ(atB[0].number, channel);
    }
}

TEST_F(TransportTest, ReceivedMessagesAreResetAfterTheirHandler) {
    std::vector<ChatMessage*> seen;
    server.RegisterHandler<ChatMessage>([&](NetworkConnectionToClient&, ChatMessage& m) {
        EXPECT_EQ(m.number, static_cast<std::int32_t>(seen.size()));
        seen.push_back(&m);
    });
    ChatMessage m;
    m.text = "x";
    a.Send(m);
    ASSERT_TRUE(StepUntil([&] { return seen.size() == 1; }));
    m.number = 1;
    a.Send(m);
    ASSERT_TRUE(StepUntil([&] { return seen.size() == 2; }));
    // The pooled instance is reused, and it was reset in between (the text is gone).
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_TRUE(seen[1]->text.empty());
}

TEST_F(TransportTest, ALockedMessageStaysWithItsHandler) {
    ChatMessage* kept = nullptr;
    std::vector<ChatMessage*> seen;
    server.RegisterHandler<ChatMessage>([&](NetworkConnectionToClient&, ChatMessage& m) {
        seen.push_back(&m);
        if (kept == nullptr) {
            m.LockDisposal();
            kept = &m;
        }
    });
    auto* outgoing = MessagePool<ChatMessage>::Get();
    outgoing->text = "keep me";
    a.connection()->Send(outgoing, true); // disposed after the send
    ASSERT_TRUE(StepUntil([&] { return seen.size() == 1; }));
    ChatMessage second;
    second.text = "next";
    a.Send(second);
    ASSERT_TRUE(StepUntil([&] { return seen.size() == 2; }));
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_EQ(kept->text, "keep me"); // neither reset nor reused
    kept->UnlockDisposal();
    MessagePool<ChatMessage>::Release(kept);
    EXPECT_TRUE(kept->text.empty());
}

struct BadFrame {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

TEST_F(TransportTest, UnreadableMessageClosesOnlyItsSender) {
    const std::uint16_t chat = MessageId<ChatMessage>();
    const std::vector<BadFrame> cases = {
        {"truncated body",
         {static_cast<std::uint8_t>(chat), static_cast<std::uint8_t>(chat >> 8), 0x01, 0x09, 'a'}},
        {"unknown id", {0x34, 0x12}},
        {"half an id", {0x01}},
        {"oversized", std::vector<std::uint8_t>(server.Settings().maxMessageSize + 1, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Testing::LogCapture log;
        const int idA = IdOf(a);
        const auto disconnectsBefore = aDisconnects;
        if (c.bytes.size() > server.Settings().maxMessageSize) {
            // The sending transport refuses it too; the server's own check is what matters here.
            a.transport().SetMaximumPacketSize(c.bytes.size() + 1);
        }
        a.connection()->SendBytes(c.bytes, Transport::ReliableChannel);
        ASSERT_TRUE(StepUntil([&] { return aDisconnects > disconnectsBefore; }));
        EXPECT_EQ(server.Connection(idA), nullptr);
        EXPECT_FALSE(log.Messages(Engine::LogType::Warning).empty());
        EXPECT_EQ(a.disconnectReason().empty(), false);
        // The other client is untouched.
        EXPECT_TRUE(b.isConnected());
        IdOf(b);
        a.transport().SetMaximumPacketSize(server.Settings().maxMessageSize);
        ASSERT_TRUE(a.Connect("127.0.0.1", server.Port()));
        ASSERT_TRUE(StepUntil([&] { return a.isConnected(); }));
    }
}

TEST_F(TransportTest, DisconnectEventsOnBothSides) {
    const int idA = IdOf(a);
    const int idB = IdOf(b);

    a.Disconnect();
    EXPECT_EQ(aDisconnects, 1); // raised for a local disconnect too, at once
    EXPECT_FALSE(a.IsActive());
    ASSERT_TRUE(StepUntil([&] { return serverDisconnected.size() == 1; }));
    EXPECT_EQ(serverDisconnected[0], idA);

    server.Disconnect(*server.Connection(idB), "kicked");
    EXPECT_EQ(serverDisconnected.size(), 2u);
    ASSERT_TRUE(StepUntil([&] { return bDisconnects == 1; }));
    EXPECT_EQ(b.disconnectReason(), "kicked");
    EXPECT_TRUE(server.Connections().empty());
}

TEST_F(TransportTest, SimulatedLossDropsOnlyUnreliablePackets) {
    a.Disconnect();
    a.Settings().simulation = LinkSimulation{true, 0.01, 0.01, 1.0, 7};
    ASSERT_TRUE(a.Connect("127.0.0.1", server.Port()));
    ASSERT_TRUE(StepUntil([&] { return a.isConnected(); }));
    const auto before = atServer.size();
    ChatMessage m;
    m.text = "lost";
    a.Send(m, Transport::UnreliableChannel);
    m.text = "kept";
    a.Send(m, Transport::ReliableChannel);
    ASSERT_TRUE(StepUntil([&] { return atServer.size() > before; }));
    StepFrames(10);
    ASSERT_EQ(atServer.size(), before + 1);
    EXPECT_EQ(atServer.back().text, "kept");
}

TEST(UnevenFramesTest, UnreliablePacketsAreNotHeldBackByLateAcknowledgements) {
    // A loaded machine's frames are uneven, and the acknowledgements they carry with them: ENet took that
    // for congestion and dropped most unreliable packets at the sender (shots and poses that never came).
    // Jumps of the library's clock stand in for the slow frames, so the test needs no real waiting. Each
    // row on a link of its own: the throttle remembers what it measured before.
    struct Case {
        const char* name;
        bool toClient;
        std::vector<enet_uint32> frames; // ms between two sends, repeated
    };
    const std::vector<Case> cases = {
        {"even, to the client", true, {16}},
        {"every other frame slow, to the client", true, {5, 60}},
        {"a slow frame now and then, to the client", true, {2, 3, 2, 90, 4, 2}},
        {"even, to the server", false, {16}},
        {"every other frame slow, to the server", false, {5, 60}},
        {"a slow frame now and then, to the server", false, {2, 3, 2, 90, 4, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Testing::EngineScope engine;
        NetworkServer server;
        NetworkClient client;
        int reliable = 0;
        int unreliable = 0;
        const auto tally = [&](ChatMessage& m) { ++(m.text == "reliable" ? reliable : unreliable); };
        server.RegisterHandler<ChatMessage>([&](NetworkConnectionToClient&, ChatMessage& m) { tally(m); });
        client.RegisterHandler<ChatMessage>([&](NetworkConnection&, ChatMessage& m) { tally(m); });
        ASSERT_TRUE(server.Listen(0));
        ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()));
        ASSERT_TRUE(StepUntil([&] { return client.isConnected() && !server.Connections().empty(); }));
        NetworkConnectionToClient* connection = server.Connections().front();
        constexpr int Sent = 120;
        for (int i = 0; i < Sent; ++i) {
            // Each reliable packet asks for its acknowledgement beside an unreliable one.
            ChatMessage m;
            m.number = i;
            for (const int channel : {Transport::ReliableChannel, Transport::UnreliableChannel}) {
                m.text = channel == Transport::ReliableChannel ? "reliable" : "unreliable";
                if (c.toClient) {
                    connection->Send(m, channel);
                } else {
                    client.Send(m, channel);
                }
            }
            enet_time_set(enet_time_get() + c.frames[static_cast<std::size_t>(i) % c.frames.size()]);
            StepFrames(1);
        }
        ASSERT_TRUE(StepUntil([&] { return reliable == Sent; }));
        StepFrames(5);
        EXPECT_EQ(unreliable, Sent);
    }
}

TEST(KickTest, TheReasonArrivesAfterWhatWasSentBeforeItWithOrWithoutTheSimulator) {
    struct Case {
        const char* name;
        LinkSimulation simulation;
    };
    const std::vector<Case> cases = {
        {"simulator off", LinkSimulation{}},
        {"50 ms", LinkSimulation{true, 0.05, 0.0, 0.0, 1}},
        {"50 ms with jitter", LinkSimulation{true, 0.05, 0.02, 0.0, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Testing::EngineScope engine;
        NetworkServer server;
        NetworkClient client;
        std::vector<std::string> got;
        client.RegisterHandler<ChatMessage>(
            [&](NetworkConnection&, ChatMessage& m) { got.push_back(m.text); });
        server.Settings().simulation = c.simulation;
        ASSERT_TRUE(server.Listen(0));
        ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()));
        ASSERT_TRUE(StepUntil([&] { return client.isConnected() && !server.Connections().empty(); }));
        NetworkConnectionToClient* connection = server.Connections().front();
        ChatMessage last;
        last.text = "results";
        connection->Send(last);
        server.Disconnect(*connection, "ServerKickOut");
        ASSERT_TRUE(StepUntil([&] { return !client.IsActive(); }));
        EXPECT_EQ(got, (std::vector<std::string>{"results"}));
        EXPECT_EQ(client.disconnectReason(), "ServerKickOut");
    }
}

TEST(ShutdownTest, WhatIsSentBeforeAStopArrivesBeforeTheCloseWithOrWithoutTheSimulator) {
    // Both ends simulate the link. The server kicks with a reason and stops in the same frame or the
    // next, while the simulator still holds the reason; or the client says goodbye and disconnects.
    enum class Stop { ServerSameFrame, ServerNextFrame, Client };
    struct Case {
        const char* name;
        LinkSimulation simulation;
        Stop stop;
    };
    const LinkSimulation off{};
    const LinkSimulation plain{true, 0.05, 0.0, 0.0, 1};
    const LinkSimulation jittery{true, 0.05, 0.02, 0.0, 5};
    const std::vector<Case> cases = {
        {"simulator off, server stops at once", off, Stop::ServerSameFrame},
        {"50 ms, server stops at once", plain, Stop::ServerSameFrame},
        {"50 ms, server stops a frame later", plain, Stop::ServerNextFrame},
        {"50 ms with jitter, server stops at once", jittery, Stop::ServerSameFrame},
        {"simulator off, client leaves", off, Stop::Client},
        {"50 ms, client leaves", plain, Stop::Client},
        {"50 ms with jitter, client leaves", jittery, Stop::Client},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Testing::EngineScope engine;
        NetworkServer server;
        NetworkClient client;
        std::vector<std::string> atClient;
        std::vector<std::string> atServer;
        int serverDisconnects = 0;
        client.RegisterHandler<ChatMessage>(
            [&](NetworkConnection&, ChatMessage& m) { atClient.push_back(m.text); });
        server.RegisterHandler<ChatMessage>(
            [&](NetworkConnectionToClient&, ChatMessage& m) { atServer.push_back(m.text); });
        server.OnDisconnected().Add([&](NetworkConnectionToClient&) { ++serverDisconnects; });
        server.Settings().simulation = c.simulation;
        client.Settings().simulation = c.simulation;
        client.Settings().simulation.seed += 1;
        ASSERT_TRUE(server.Listen(0));
        ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()));
        ASSERT_TRUE(StepUntil([&] { return client.isConnected() && !server.Connections().empty(); }));
        ChatMessage last;
        if (c.stop == Stop::Client) {
            last.text = "bye";
            client.Send(last);
            client.Disconnect();
            ASSERT_TRUE(StepUntil([&] { return serverDisconnects == 1; }));
            EXPECT_EQ(atServer, (std::vector<std::string>{"bye"}));
            continue;
        }
        NetworkConnectionToClient* connection = server.Connections().front();
        last.text = "results";
        connection->Send(last);
        server.Disconnect(*connection, "ServerShutdown");
        if (c.stop == Stop::ServerNextFrame) {
            StepFrames(1);
        }
        server.Shutdown();
        EXPECT_FALSE(server.transport().IsActive());
        ASSERT_TRUE(StepUntil([&] { return !client.IsActive(); }));
        EXPECT_EQ(atClient, (std::vector<std::string>{"results"}));
        EXPECT_EQ(client.disconnectReason(), "ServerShutdown");
        // The stopped transport lets go of its host once the reason is through.
        EXPECT_TRUE(StepUntil([&] { return !server.transport().IsStopping(); }));
    }
}

TEST(ShutdownTest, AStoppedTransportWhosePeerNeverAnswersClosesAfterTheGrace) {
    // The peer stops polling once connected, so nothing the server sends it is acknowledged.
    double now = 0.0;
    const Testing::LocalClockScope clock([&] { return now; });
    Engine::Testing::EngineScope engine;
    NetworkServer server;
    server.Settings().simulation = LinkSimulation{true, 0.05, 0.0, 0.0, 1};
    ASSERT_TRUE(server.Listen(0));
    Transport peer;
    ASSERT_TRUE(peer.Connect("127.0.0.1", server.Port()));
    bool connected = false;
    const auto onPeer = Engine::Action<const TransportEvent&>(
        [&](const TransportEvent& e) { connected = connected || e.type == TransportEventType::Connected; });
    ASSERT_TRUE(StepUntil([&] {
        peer.Poll(onPeer);
        peer.Flush();
        return connected && !server.Connections().empty();
    }));
    server.Disconnect(*server.Connections().front(), "gone");
    server.Shutdown();
    ASSERT_TRUE(server.transport().IsStopping());
    now = 0.05 + Transport::CloseGrace * 0.5;
    StepFrames(5);
    EXPECT_TRUE(server.transport().IsStopping());
    now = 0.05 + Transport::CloseGrace + 0.01;
    StepFrames(1);
    EXPECT_FALSE(server.transport().IsStopping());
}

TEST(TransportTextTest, TheTextAndTheServerEndpointFollowTheRole) {
    Engine::Testing::EngineScope engine;
    Transport server;
    Transport client;
    EXPECT_EQ(server.ToString(), "ENet (inactive)");
    EXPECT_EQ(client.ServerEndpoint().address, "");
    EXPECT_EQ(client.ServerEndpoint().port, 0);
    ASSERT_TRUE(server.Listen(0, 4));
    const std::uint16_t port = server.LocalPort();
    EXPECT_EQ(server.ToString(), "ENet server on port " + std::to_string(port));
    EXPECT_EQ(server.ServerEndpoint().port, 0) << "a server connects to nobody";
    // Known from the start of the connect, before any answer.
    ASSERT_TRUE(client.Connect("localhost", port));
    EXPECT_EQ(client.ServerEndpoint().address, "127.0.0.1");
    EXPECT_EQ(client.ServerEndpoint().port, port);
    EXPECT_EQ(client.ToString(), "ENet client to 127.0.0.1:" + std::to_string(port));
    client.Stop();
    server.Stop();
    EXPECT_EQ(client.ServerEndpoint().port, 0);
    EXPECT_EQ(client.ToString(), "ENet (inactive)");
}

TEST(LinkSimulatorTest, ADuePacketLeavesAtTheFlushNotAtTheReceivePoint) {
    // Time is the replaced clock: the packet falls due at 0.05 s. Left at the receive point, early in the
    // frame, it would skip the wait for the send point that the answer to it has.
    double now = 0.0;
    const Testing::LocalClockScope clock([&] { return now; });
    Engine::Testing::EngineScope engine;
    Transport server;
    Transport client;
    ASSERT_TRUE(server.Listen(0, 4));
    client.Simulation() = LinkSimulation{true, 0.05, 0.0, 0.0, 1};
    client.SetClock([&] { return now; });
    ASSERT_TRUE(client.Connect("127.0.0.1", server.LocalPort()));
    int connected = 0;
    std::vector<std::vector<std::uint8_t>> received;
    const auto onServer = Engine::Action<const TransportEvent&>([&](const TransportEvent& e) {
        if (e.type == TransportEventType::Data) {
            received.emplace_back(e.data.begin(), e.data.end());
        }
    });
    const auto onClient = Engine::Action<const TransportEvent&>(
        [&](const TransportEvent& e) { connected += e.type == TransportEventType::Connected ? 1 : 0; });
    ASSERT_TRUE(StepUntil([&] {
        server.Poll(onServer);
        server.Flush();
        client.Poll(onClient);
        client.Flush();
        return connected == 1;
    }));
    const std::vector<std::uint8_t> bytes = {1, 2, 3};
    ASSERT_TRUE(client.Send(0, Transport::ReliableChannel, bytes));
    client.Flush(); // not due yet: held
    now = 0.05;
    client.Poll(onClient); // due, but this is no send point
    StepUntil(
        [&] {
            server.Poll(onServer);
            return !received.empty();
        },
        20);
    EXPECT_TRUE(received.empty());
    client.Flush();
    ASSERT_TRUE(StepUntil([&] {
        server.Poll(onServer);
        return !received.empty();
    }));
    EXPECT_EQ(received.front(), bytes);
}

TEST(MessageIds, BuiltInMessagesDoNotCollide) {
    // Collisions would route one message to another's handler.
    const std::vector<std::uint16_t> ids = {
        MessageId<SceneMessage>(),       MessageId<ReadyMessage>(),         MessageId<AddPlayerMessage>(),
        MessageId<SpawnMessage>(),       MessageId<ObjectDestroyMessage>(), MessageId<EntityStateMessage>(),
        MessageId<CommandMessage>(),     MessageId<RpcMessage>(),           MessageId<NetworkPingMessage>(),
        MessageId<NetworkPongMessage>(), MessageId<DisconnectMessage>()};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        for (std::size_t j = i + 1; j < ids.size(); ++j) {
            EXPECT_NE(ids[i], ids[j]) << i << " " << j;
        }
    }
}

} // namespace
} // namespace Netcode

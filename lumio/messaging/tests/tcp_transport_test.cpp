/*
 * Runs the server and client transports against each other on loopback with typed messages: Send
 * serializes a message, and listeners registered for its type receive it on the other side. Events
 * reach the handlers from Update, so a test decides by its pumping when each side reacts. Some
 * tests leave one side unpumped on purpose, to let events queue up and then see what a single
 * Update does with them. The flood test also replaces the server's clock, so that its time limits
 * pass without real waiting.
 */
#include "lumio/messaging/NetworkKeepAlive.h"
#include "lumio/messaging/ScriptedClock.h"
#include "lumio/messaging/TcpClientTransport.h"
#include "lumio/messaging/TcpServerTransport.h"
#include "lumio/messaging/tests/LogCapture.h"
#include "lumio/messaging/tests/LoopbackPump.h"

#include <gtest/gtest.h>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Lumio::Messaging {
namespace {

using namespace InternalMessages;
using Testing::PumpUntil;

// Carries one number, which lets a test check the order, count and origin of what arrives.
class NoteMessage final : public Message {
public:
    LUMIO_MESSAGE("Test.Transport.NoteMessage")
    NoteMessage() = default;
    explicit NoteMessage(std::int32_t value) : number(value) {}
    std::int32_t number = 0;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("number", self.number, Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

// A byte block: its size sets the size of the frame it travels in.
class BlobMessage final : public Message {
public:
    LUMIO_MESSAGE("Test.Transport.BlobMessage")
    std::vector<std::byte> data;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("data", self.data, Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

// A server end and a client end on loopback, each pumped by its own Update.
struct Loopback : ::testing::Test {
    // Declared before the transports, so it is built before them and destroyed after them, and is
    // there for whatever they log in between.
    Testing::LogCapture log;
    TcpServerTransport server;
    TcpClientTransport client;
    std::vector<std::int32_t> serverIds;
    // Connection events by name. The flood test adds its error entries to the same list, which is
    // how it can check their order against the close.
    std::vector<std::string> clientEvents;
    std::vector<std::int32_t> clientNotes;
    std::vector<std::int32_t> serverNotes;

    void SetUp() override {
        ASSERT_TRUE(server.Start(0, "127.0.0.1"));
        EXPECT_TRUE(server.Active());
        server.OnConnected.Add([this](NetworkConnection& c) { serverIds.push_back(c.ConnectionId); });
        client.OnConnected.Add([this] { clientEvents.push_back("connected"); });
        client.OnDisconnected.Add([this] { clientEvents.push_back("disconnected"); });
        client.Messages().AddListener<NoteMessage>(
            [this](const std::int32_t&, const NoteMessage& note) { clientNotes.push_back(note.number); });
        server.Messages().AddListener<NoteMessage>(
            [this](const std::int32_t&, const NoteMessage& note) { serverNotes.push_back(note.number); });
    }

    void Pump() {
        server.Update();
        client.Update();
    }

    // Waits for both views of the connection: the server's handler has stored the id and the
    // client reports itself connected. Tests may use serverIds[0] afterwards.
    void ConnectClient() {
        client.Connect("127.0.0.1", server.LocalPort());
        ASSERT_TRUE(PumpUntil([&] { return !serverIds.empty() && client.Connected(); }, [&] { Pump(); }));
    }
};

TEST_F(Loopback, APingComesBackAsAPongWithTheSameTimestamp) {
    ConnectClient();
    std::vector<double> pongs;
    client.Messages().AddListener<PongMessage>(
        [&](const std::int32_t&, const PongMessage& pong) { pongs.push_back(pong.timestamp); });
    // No listener for the ping is added here, so the answer comes from the server transport
    // itself. 12.25 has an exact binary form, so the doubles can be compared for equality.
    ASSERT_TRUE(client.Send(PingMessage(12.25)));
    ASSERT_TRUE(PumpUntil([&] { return !pongs.empty(); }, [&] { Pump(); }));
    EXPECT_EQ(pongs, (std::vector<double>{12.25}));
    EXPECT_EQ(server.GetClientAddress(serverIds[0]), "127.0.0.1");
}

TEST_F(Loopback, ABurstIsDispatchedAHundredEventsPerUpdate) {
    ConnectClient();
    for (int i = 0; i < 150; ++i) {
        ASSERT_TRUE(server.Send(serverIds[0], NoteMessage(i)));
    }
    // The pumping step is empty: the notes collect in the client's queue without being dispatched,
    // until at least 150 are pending.
    ASSERT_TRUE(PumpUntil([&] { return client.Client().Pending() >= 150; }, [] {}));
    // The first Update dispatches notes 0 to 99 and the second the remaining 50, up to 149.
    // Nothing is lost or reordered at the cut.
    client.Update();
    EXPECT_EQ(clientNotes.size(), 100u);
    client.Update();
    ASSERT_EQ(clientNotes.size(), 150u);
    EXPECT_EQ(clientNotes.front(), 0);
    EXPECT_EQ(clientNotes.back(), 149);
}

TEST_F(Loopback, OnConnectedRunsBeforeTheFirstMessageOfTheSameUpdate) {
    // The server sends from inside its own connected handler, so the note follows the connect as
    // closely as possible.
    server.OnConnected.Add([this](NetworkConnection& c) { server.Send(&c, NoteMessage(1)); });
    client.Connect("127.0.0.1", server.LocalPort());
    ASSERT_TRUE(PumpUntil([&] { return !serverIds.empty(); }, [&] { server.Update(); }));
    // The client has not been updated yet, so the connect and the note both wait in its queue.
    ASSERT_TRUE(PumpUntil([&] { return client.Client().Pending() >= 2; }, [] {}));
    std::vector<std::string> order;
    // Handlers added this late still miss nothing, because the client's first Update comes after
    // them.
    client.OnConnected.Add([&] { order.push_back("connected"); });
    client.Messages().AddListener<NoteMessage>(
        [&](const std::int32_t&, const NoteMessage&) { order.push_back("note"); });
    client.Update();
    EXPECT_EQ(order, (std::vector<std::string>{"connected", "note"}));
}

TEST_F(Loopback, ABroadcastReachesTheHeldConnectionsAndReportsTheMissingOne) {
    TcpClientTransport second;
    std::vector<std::int32_t> secondNotes;
    second.Messages().AddListener<NoteMessage>(
        [&](const std::int32_t&, const NoteMessage& note) { secondNotes.push_back(note.number); });
    ConnectClient();
    second.Connect("127.0.0.1", server.LocalPort());
    ASSERT_TRUE(PumpUntil([&] { return serverIds.size() == 2 && second.Connected(); },
                          [&] {
                              Pump();
                              second.Update();
                          }));
    ASSERT_EQ(serverIds, (std::vector<std::int32_t>{1, 2}));
    // The unknown id 99 stands between the two real ones, which shows that the broadcast goes on
    // after a miss. Send reports false although both held connections get the note.
    const std::vector<std::int32_t> targets{1, 99, 2};
    EXPECT_FALSE(server.Send(targets, NoteMessage(5)));
    ASSERT_TRUE(PumpUntil([&] { return !clientNotes.empty() && !secondNotes.empty(); },
                          [&] {
                              Pump();
                              second.Update();
                          }));
    EXPECT_EQ(clientNotes, (std::vector<std::int32_t>{5}));
    EXPECT_EQ(secondNotes, (std::vector<std::int32_t>{5}));
}

TEST_F(Loopback, AConnectToAClosedPortRaisesOnlyOnDisconnected) {
    // The port is read while the server still runs; after Stop it serves as an address where
    // nothing listens.
    const std::uint16_t port = server.LocalPort();
    server.Stop();
    EXPECT_FALSE(server.Active());
    int connected = 0;
    client.OnConnected.Add([&] { ++connected; });
    client.Connect("127.0.0.1", port);
    ASSERT_TRUE(PumpUntil([&] { return !clientEvents.empty(); }, [&] { client.Update(); }));
    client.Update();
    EXPECT_EQ(connected, 0);
    EXPECT_EQ(clientEvents, (std::vector<std::string>{"disconnected"}));
}

TEST_F(Loopback, ClientFramesAboveTheLimitAreRefusedAndTheConnectionStays) {
    ConnectClient();
    std::vector<std::size_t> blobs;
    server.Messages().AddListener<BlobMessage>(
        [&](const std::int32_t&, const BlobMessage& blob) { blobs.push_back(blob.data.size()); });
    // A well-formed record of exactly the limit: a defective one would close the connection by itself.
    const auto encode = [this](std::size_t size) {
        BlobMessage blob;
        blob.data.resize(size);
        PooledWriter writer = MessageSerializer::RentWriter();
        client.Messages().Serializer().WriteMessage(*writer, blob);
        const auto bytes = writer->ToArraySegment();
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    };
    // The bytes that a record adds around its blob. If they were 10, encode(100000) would give
    // 100010 bytes and the largest blob would be MaxMsgSize - 10. The assertion below fails if the
    // surplus differs between the two sizes.
    const std::size_t overhead = encode(100000).size() - 100000;
    const std::vector<std::uint8_t> largest = encode(TcpClientTransport::MaxMsgSize - overhead);
    ASSERT_EQ(largest.size(), static_cast<std::size_t>(TcpClientTransport::MaxMsgSize));
    EXPECT_TRUE(client.TransportSend(0, largest));
    const std::vector<std::uint8_t> tooLarge(TcpClientTransport::MaxMsgSize + 1, 0);
    EXPECT_FALSE(client.TransportSend(0, tooLarge));
    EXPECT_TRUE(client.Connected());
    // The note marks the end: TCP keeps the order, so once it has arrived the large blob before it
    // has been handled and `blobs` can be compared.
    ASSERT_TRUE(client.Send(NoteMessage(3)));
    ASSERT_TRUE(PumpUntil([&] { return !serverNotes.empty(); }, [&] { Pump(); }));
    EXPECT_EQ(blobs, (std::vector<std::size_t>{TcpClientTransport::MaxMsgSize - overhead}));
}

TEST_F(Loopback, ADefectivePayloadClosesTheSendersConnection) {
    ConnectClient();
    std::vector<std::int32_t> dropped;
    server.OnDisconnected.Add([&](NetworkConnection& c) { dropped.push_back(c.ConnectionId); });
    // The frame is small enough to pass the size check, so the close is caused by its content.
    const std::vector<std::uint8_t> defective{0, 0, 7};
    ASSERT_TRUE(client.TransportSend(0, defective));
    ASSERT_TRUE(PumpUntil([&] { return !dropped.empty() && clientEvents.size() == 2; }, [&] { Pump(); }));
    // The dropped ids equal the full list of accepted ones: the sender's connection, reported
    // once.
    EXPECT_EQ(dropped, serverIds);
    EXPECT_EQ(clientEvents.back(), "disconnected");
    EXPECT_EQ(server.ConnectionCount(), 0u);
}

// The flood guard's 429 is the last frame the peer reads, before the end of the stream, over real sockets.
TEST_F(Loopback, AFloodingClientReadsTheRefusalBeforeTheClose) {
    auto clock = std::make_shared<ScriptedClock>(10);
    // The clock is set before the client connects, so the connection's timing starts at the
    // scripted 10 and not at real time.
    server.SetClock(clock);
    ConnectClient();
    client.Messages().AddListener<ErrorMessage>([this](const std::int32_t&, const ErrorMessage& error) {
        clientEvents.push_back("error " + std::to_string(error.code) + (error.message ? " with text" : ""));
    });
    clock->Set(10.5);
    // Sends 151 notes, one more than the 150 that the expected log line names.
    for (int i = 0; i < 151; ++i) {
        ASSERT_TRUE(client.Send(NoteMessage(i)));
    }
    // Waits until the notes have been handled while the clock still stands at 10.5; moving it
    // earlier would spread them over different times.
    ASSERT_TRUE(PumpUntil([&] { return serverNotes.size() == 151; }, [&] { Pump(); }));
    clock->Set(15.6); // the next record completes the window
    ASSERT_TRUE(client.Send(NoteMessage(151)));
    // The note that completes the window is still delivered, which makes 152. The refusal is
    // expected only once the clock has moved on again.
    ASSERT_TRUE(PumpUntil([&] { return serverNotes.size() == 152; }, [&] { Pump(); }));
    clock->Set(15.9); // the next keep-alive pass
    ASSERT_TRUE(PumpUntil([&] { return clientEvents.back() == "disconnected"; }, [&] { Pump(); }));
    EXPECT_EQ(clientEvents, (std::vector<std::string>{"connected", "error 429", "disconnected"}));
    EXPECT_TRUE(log.Contains("Connection : 1 is spamming with messages, disconnecting. 151 > 150"));
}

// Disconnect and Connect again before the pump has seen the old connection close: the old attempt's
// close must not drop the new connection.
TEST_F(Loopback, AReconnectBeforeThePumpKeepsTheNewConnection) {
    ConnectClient();
    client.Disconnect();
    client.Connect("127.0.0.1", server.LocalPort());
    ASSERT_TRUE(PumpUntil([&] { return serverIds.size() == 2 && client.Connected(); }, [&] { Pump(); }));
    // Extra rounds give the old connection's close time to surface, which would add a
    // "disconnected" entry or clear the new connection.
    for (int i = 0; i < 5; ++i) {
        Pump();
    }
    EXPECT_EQ(clientEvents, (std::vector<std::string>{"connected", "connected"}));
    ASSERT_NE(client.Connection(), nullptr);
    ASSERT_TRUE(client.Send(NoteMessage(9)));
    ASSERT_TRUE(PumpUntil([&] { return !serverNotes.empty(); }, [&] { Pump(); }));
    EXPECT_EQ(serverNotes, (std::vector<std::int32_t>{9}));
}

} // namespace
} // namespace Lumio::Messaging

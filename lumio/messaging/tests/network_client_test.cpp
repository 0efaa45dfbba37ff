/*
 * Drives a client end through a scripted transport and clock, without a real network. Calls such
 * as RaiseOnConnected, Receive and TransportReceive play the transport's part, and the tests then
 * look at what the client recorded in sent, connects and disconnects, and at the captured log.
 * Most of the connection's state lives in the object behind Connection(), which exists only
 * between the connected and disconnected events, so tests of it raise the connected event first.
 */
#include "lumio/messaging/NetworkKeepAlive.h"
#include "lumio/messaging/tests/LogCapture.h"
#include "lumio/messaging/tests/ScriptedEnds.h"

#include <gtest/gtest.h>

namespace Lumio::Messaging {
namespace {

using namespace InternalMessages;
using namespace Testing;

// The clock is declared before the client because the client is built from it; each test moves
// time by setting this shared clock.
struct ClientEnd : ::testing::Test {
    std::shared_ptr<ScriptedClock> clock = std::make_shared<ScriptedClock>();
    ScriptedClient client{clock};
    LogCapture log;
};

TEST_F(ClientEnd, EndpointTexts) {
    struct Case {
        const char* endpoint;
        bool accepted;
        const char* host;
        std::uint16_t port;
    };
    // The port runs from 0 to 65535, both ends included. Text after a second colon is ignored, so
    // a:1:2 means host a and port 1, but a port with stray characters such as 12x is refused
    // whole.
    const Case cases[] = {
        {"10.0.0.5:7777", true, "10.0.0.5", 7777},
        {"a:1:2", true, "a", 1},
        {"host:0", true, "host", 0},
        {"host:65535", true, "host", 65535},
        {"host", false, "", 0},
        {"host:", false, "", 0},
        {"host:65536", false, "", 0},
        {"host:-1", false, "", 0},
        {"host:12x", false, "", 0},
    };
    for (const Case& c : cases) {
        // One client serves the whole table, so the attempts of the previous row must go before
        // the next is counted.
        client.connects.clear();
        const auto result = client.Connect(std::string_view(c.endpoint));
        EXPECT_EQ(result.IsOk(), c.accepted) << c.endpoint;
        if (c.accepted) {
            ASSERT_EQ(client.connects.size(), 1u);
            EXPECT_EQ(client.connects[0].first, c.host);
            EXPECT_EQ(client.connects[0].second, c.port);
        } else {
            EXPECT_TRUE(client.connects.empty()) << c.endpoint;
        }
    }
}

TEST_F(ClientEnd, EachSendIsOneFrameAndABatchIsOne) {
    EXPECT_TRUE(client.Send(PingMessage(1.5)));
    EXPECT_TRUE(client.Send(PongMessage(2.5)));
    ASSERT_EQ(client.sent.size(), 2u);
    // The frame of a ping of 1.5: its record, byte for byte.
    EXPECT_EQ(client.sent[0], (Bytes{0xb5, 0xe1, 0x0a, 0, 0, 0, 0x91, 0xcb, 0x3f, 0xf8, 0, 0, 0, 0, 0, 0}));

    MessageBatch batch = client.CreateBatch();
    batch.Write(PingMessage(1.5)).Write(PongMessage(2.5));
    EXPECT_TRUE(client.Send(batch, true));
    ASSERT_EQ(client.sent.size(), 3u);
    EXPECT_EQ(RecordsOf(client.sent[2]).size(), 2u);
    // Sending with true also empties the batch, so it has to be filled again before another send.
    EXPECT_TRUE(batch.IsEmpty());
}

TEST_F(ClientEnd, AnEmptyBatchIsNotSentButStillReturnsItsWriter) {
    MessageBatch batch = client.CreateBatch();
    // Counted while the batch holds its writer. The batch is still in scope at the final check, so
    // the extra idle writer comes from Send itself and not from the batch's destructor.
    const std::size_t idleWhileRented = MessageSerializer::IdleWriterCount();
    EXPECT_FALSE(client.Send(batch, true));
    EXPECT_TRUE(log.Contains("No batched data to send"));
    EXPECT_TRUE(client.sent.empty());
    EXPECT_EQ(MessageSerializer::IdleWriterCount(), idleWhileRented + 1);
}

TEST_F(ClientEnd, MissingConnectionIsRefused) {
    // The cast gives the null a type, so that the overload taking a connection is the one called.
    EXPECT_FALSE(client.Send(static_cast<const NetworkConnection*>(nullptr), PingMessage(1)));
    EXPECT_TRUE(log.Contains("Connection is NULL"));
}

// The listeners look at the connection from inside the events: it must be in place before
// OnConnected runs and gone before OnDisconnected runs.
TEST_F(ClientEnd, ConnectedAndDisconnectedEventsFrameTheConnection) {
    std::vector<std::string> seen;
    const Listener<void()> onConnected = [&] {
        seen.push_back(client.Connection() ? "up" : "no connection");
    };
    const Listener<void()> onDisconnected = [&] { seen.push_back(client.Connection() ? "still" : "down"); };
    client.OnConnected.Add(onConnected);
    client.OnDisconnected.Add(onDisconnected);
    client.RaiseOnConnected();
    EXPECT_TRUE(client.Connected());
    client.RaiseOnDisconnected();
    EXPECT_FALSE(client.Connected());
    EXPECT_EQ(seen, (std::vector<std::string>{"up", "down"}));
}

TEST_F(ClientEnd, ADefectivePayloadClosesTheConnection) {
    client.RaiseOnConnected();
    // The first two bytes read as type id 0, which stands for no message, so the byte behind them
    // is not decoded.
    const Bytes stray{0x00, 0x00, 0x05};
    client.TransportReceive(0, stray);
    EXPECT_EQ(client.disconnects, 1);
    EXPECT_TRUE(log.Contains("Message ID == 0, no message is received"));
}

TEST_F(ClientEnd, AReceivedErrorMessageIsLogged) {
    client.RaiseOnConnected();
    client.Receive(ErrorMessage::Create(429));
    EXPECT_TRUE(log.HasLine(Utility::LogType::Error, "Error message received 0 ErrorCode : TooManyRequests"));
}

// The first record and the 199 of the loop fall between 100 and 103.98, within one window. The
// record at 105.01 closes that window, moves its 200 into ReceivedMessagesInPeriod and counts as 1
// in the next one. Until then the finished count stays 0.
TEST_F(ClientEnd, RecordsAreCountedInBackToBackWindows) {
    clock->Set(100);
    client.RaiseOnConnected();
    NetworkConnection& connection = *client.Connection();
    client.Receive(PongMessage(0)); // opens the first window at 100
    for (int i = 1; i < 200; ++i) {
        clock->Set(100 + i * 0.02);
        client.Receive(PongMessage(0));
    }
    EXPECT_EQ(connection.ReceivedMessagesInPeriod, 0);
    EXPECT_EQ(connection.currentReceivedMessagesInPeriod, 200);
    clock->Set(105.01);
    client.Receive(PongMessage(0));
    EXPECT_EQ(connection.ReceivedMessagesInPeriod, 200);
    EXPECT_EQ(connection.currentReceivedMessagesInPeriod, 1);
    EXPECT_EQ(connection.LastInboundTimestamp, 105.01);
}

// The first connection gets a count of 42 and a ping, so zeros after reconnecting show that
// nothing is carried over. Connection() is asked again each time, because the disconnect ends the
// earlier object.
TEST_F(ClientEnd, ANewConnectionStartsFromFreshCounters) {
    client.RaiseOnConnected();
    client.Connection()->ReceivedMessagesInPeriod = 42;
    client.KeepAlive().Ping(*client.Connection());
    client.RaiseOnDisconnected();
    client.RaiseOnConnected();
    EXPECT_EQ(client.Connection()->ReceivedMessagesInPeriod, 0);
    EXPECT_EQ(client.Connection()->currentPingAttempts, 0);
    EXPECT_EQ(client.Connection()->currentPingTimestamp, 0);
}

} // namespace
} // namespace Lumio::Messaging

/*
 * Drives a server end, again with a scripted transport and clock, and checks its table of
 * connections keyed by id. Connect and disconnect events add and remove entries, and what arrives
 * or is sent is matched to an entry by that id. Ids the table does not hold are tolerated on
 * receipt and make a list send report false, without disturbing the other connections.
 */
#include "lumio/messaging/NetworkKeepAlive.h"
#include "lumio/messaging/tests/LogCapture.h"
#include "lumio/messaging/tests/ScriptedEnds.h"

#include <gtest/gtest.h>

namespace Lumio::Messaging {
namespace {

using namespace InternalMessages;
using namespace Testing;

struct ServerEnd : ::testing::Test {
    // Starts at 3 rather than 0, so that a connection stamped with the current time can be told
    // from one left at zero.
    std::shared_ptr<ScriptedClock> clock = std::make_shared<ScriptedClock>(3);
    ScriptedServer server{clock};
    LogCapture log;
    std::vector<std::string> events;

    // Events are kept as text with the connection's id, so one comparison covers their number,
    // order and target, and no pointer to a removed connection is held.
    void SetUp() override {
        server.OnConnected.Add([this](NetworkConnection& c) {
            events.push_back("connected " + std::to_string(c.ConnectionId));
        });
        server.OnDisconnected.Add([this](NetworkConnection& c) {
            events.push_back("disconnected " + std::to_string(c.ConnectionId));
        });
    }
};

TEST_F(ServerEnd, TheTableHoldsExactlyTheLiveConnections) {
    EXPECT_EQ(server.KeepAlive().MaxMessageCountPerPeriod, 150);
    server.RaiseOnConnected(4);
    server.RaiseOnConnected(9);
    EXPECT_EQ(server.ConnectionIds(), (std::vector<std::int32_t>{4, 9}));
    ASSERT_NE(server.GetConnection(4), nullptr);
    EXPECT_EQ(server.GetConnection(4)->LastInboundTimestamp, 3);
    server.RaiseOnDisconnected(4);
    EXPECT_EQ(server.GetConnection(4), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"connected 4", "connected 9", "disconnected 4"}));
}

// A second connect for id 4 keeps the first object, so pointers and counters already in use stay
// valid, and it raises no second event. A disconnect for an id not held is only a warning.
TEST_F(ServerEnd, DuplicateAndUnknownEventsAreRefusedWithoutEvents) {
    server.RaiseOnConnected(4);
    NetworkConnection* first = server.GetConnection(4);
    server.RaiseOnConnected(4);
    EXPECT_TRUE(log.HasLine(Utility::LogType::Error, "Connection is already exist in dictionary"));
    EXPECT_EQ(server.GetConnection(4), first);
    server.RaiseOnDisconnected(5);
    EXPECT_TRUE(log.HasLine(Utility::LogType::Warning, "Connection is already removed"));
    EXPECT_EQ(events, (std::vector<std::string>{"connected 4"}));
}

TEST_F(ServerEnd, RecordsAreCountedPerConnectionAndStrayOnesAreIgnored) {
    server.RaiseOnConnected(1);
    server.RaiseOnConnected(2);
    server.Receive(1, PongMessage(0));
    server.Receive(1, PongMessage(0));
    server.Receive(2, PongMessage(0));
    server.Receive(3, PongMessage(0)); // no longer in the table: neither counted nor fatal
    EXPECT_EQ(server.GetConnection(1)->currentReceivedMessagesInPeriod, 2);
    EXPECT_EQ(server.GetConnection(2)->currentReceivedMessagesInPeriod, 1);
}

TEST_F(ServerEnd, ADefectiveRecordClosesOnlyItsConnection) {
    server.RaiseOnConnected(1);
    server.RaiseOnConnected(2);
    // Well formed apart from its id: type id 0, body length 1 and an empty array as body. The zero
    // id alone is enough to close connection 2, while connection 1 stays open.
    const Bytes defective{0, 0, 1, 0, 0, 0, 0x90};
    server.TransportReceive(2, defective);
    EXPECT_EQ(server.closed, (std::vector<std::int32_t>{2}));
}

TEST_F(ServerEnd, SendsToAListReachEveryHeldConnection) {
    server.RaiseOnConnected(1);
    server.RaiseOnConnected(2);
    // The unknown 99 stands in the middle on purpose: the send reports false, yet 2, which comes
    // after it, still gets its message.
    const std::vector<std::int32_t> ids{1, 99, 2};
    EXPECT_FALSE(server.Send(ids, PingMessage(4)));
    EXPECT_EQ(MessagesOf<PingMessage>(server.SentTo(1)).size(), 1u);
    EXPECT_EQ(MessagesOf<PingMessage>(server.SentTo(2)).size(), 1u);
    const std::vector<std::int32_t> held{1, 2};
    EXPECT_TRUE(server.Send(held, PingMessage(5)));
    // With no ids there is nothing that can fail, so the result is true.
    const std::vector<std::int32_t> none;
    EXPECT_TRUE(server.Send(none, PingMessage(6)));

    MessageBatch batch = server.CreateBatch();
    batch.Write(PingMessage(1)).Write(PongMessage(2));
    EXPECT_TRUE(server.Send(batch, held));
    // The batch reaches a connection as one payload holding both records, not as two sends.
    EXPECT_EQ(RecordsOf(server.SentTo(2).back()).size(), 2u);
    MessageBatch empty = server.CreateBatch();
    EXPECT_FALSE(server.Send(empty, 1));
    EXPECT_TRUE(log.Contains("No batched data to send"));
}

// Such records can still arrive after a connection has left the table; they must not throw or
// cause a reply.
TEST_F(ServerEnd, PongAndPauseOfAnUnknownConnectionChangeNothing) {
    server.Receive(8, PongMessage(1));
    server.Receive(8, PasueKeepAliveMessage(10));
    EXPECT_TRUE(server.sent.empty());
}

} // namespace
} // namespace Lumio::Messaging

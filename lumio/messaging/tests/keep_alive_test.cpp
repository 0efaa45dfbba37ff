/*
 * Drives a client end and a server end on a scripted clock to check when silence leads to pings,
 * when it closes the connection, and when too many records do. Client tests mostly advance in
 * frames: set the clock, run Update, then look at what was sent. Incoming records and pauses move
 * the moment of the next ping, while five unanswered pings lead to a disconnect. The flood tests
 * set the clock by hand, because a window's count is published only when a later record completes
 * it and is acted on in the next Update.
 */
#include "lumio/messaging/NetworkKeepAlive.h"
#include "lumio/messaging/tests/LogCapture.h"
#include "lumio/messaging/tests/ScriptedEnds.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace Lumio::Messaging {
namespace {

using namespace InternalMessages;
using namespace Testing;

// A client end connected at time 0; time moves in steps of 0.1 s, each followed by an Update, as a game
// running at ten frames a second would.
struct KeepAliveClient : ::testing::Test {
    std::shared_ptr<ScriptedClock> clock = std::make_shared<ScriptedClock>();
    ScriptedClient client{clock};
    LogCapture log;
    // Time is kept as a whole number of frames and divided on demand, so rounding errors do not
    // pile up over hundreds of steps.
    int tick = 0;

    void SetUp() override { client.RaiseOnConnected(); }

    double Now() const { return tick / 10.0; }
    // Runs frames up to `seconds`, calling `each` after every Update.
    template <class Each>
    void RunUntil(double seconds, Each&& each) {
        // The small margin keeps a rounding difference in the target time from adding one frame
        // too many.
        while (Now() < seconds - 1e-9) {
            ++tick;
            clock->Set(Now());
            client.Update();
            each();
        }
    }
    void RunUntil(double seconds) {
        RunUntil(seconds, [] {});
    }
    // Relies on a ping carrying the clock time at which it was sent, so timestamps can stand in
    // for send times.
    std::vector<double> PingTimes() const {
        std::vector<double> times;
        for (const PingMessage& ping : client.Sent<PingMessage>()) {
            times.push_back(ping.timestamp);
        }
        return times;
    }
};

TEST_F(KeepAliveClient, ASilentPeerGetsFivePingsAndIsClosedAtAboutFifteenSeconds) {
    double closedAt = -1;
    RunUntil(20, [&] {
        // The negative start value marks "not closed yet", so only the first frame after the
        // disconnect is recorded.
        if (client.disconnects == 1 && closedAt < 0) {
            closedAt = Now();
        }
    });
    const std::vector<double> pings = PingTimes();
    ASSERT_EQ(pings.size(), 5u);
    EXPECT_NEAR(pings[0], 5.0, 1e-9);
    for (std::size_t i = 1; i < pings.size(); ++i) {
        // Frames are 0.1 s apart, so a wait of just over 2 s comes out near 2.1 s. Five pings from
        // 5 s on then end at about 13.4 s, and one more wait leads to the close at about 15.5 s.
        EXPECT_GT(pings[i] - pings[i - 1], 2.0) << i;
        EXPECT_LT(pings[i] - pings[i - 1], 2.2) << i;
    }
    EXPECT_GE(closedAt, 15.0);
    EXPECT_LE(closedAt, 16.0);
}

TEST_F(KeepAliveClient, TrafficEveryFourPointNineSecondsNeedsNoPing) {
    // Records come just inside the 5 s of silence that would bring a ping, so the silence has to
    // restart with each of them.
    double nextRecord = 4.9;
    RunUntil(60, [&] {
        if (Now() >= nextRecord - 1e-9) {
            client.Receive(PongMessage(0));
            nextRecord += 4.9;
        }
    });
    EXPECT_TRUE(PingTimes().empty());
}

TEST_F(KeepAliveClient, APongResetsTheAttemptsAndTheNextPingWaitsForNewSilence) {
    RunUntil(5);
    ASSERT_EQ(PingTimes().size(), 1u);
    RunUntil(6);
    client.Receive(PongMessage(5));
    EXPECT_EQ(client.Connection()->currentPingAttempts, 0);
    RunUntil(10.9);
    EXPECT_EQ(PingTimes().size(), 1u);
    RunUntil(11);
    ASSERT_EQ(PingTimes().size(), 2u);
    // The pong arrived at 6 s, and 5 s of new silence end at 11 s; counting from the first ping
    // would give another time.
    EXPECT_NEAR(PingTimes()[1], 11.0, 1e-9);
}

TEST_F(KeepAliveClient, APingIsAnsweredWithItsOwnTimestamp) {
    client.Receive(PingMessage(12.25));
    const auto pongs = client.Sent<PongMessage>();
    ASSERT_EQ(pongs.size(), 1u);
    // The clock still stands at 0 here, so 12.25 can only come from the ping itself.
    EXPECT_EQ(pongs[0].timestamp, 12.25);
}

TEST_F(KeepAliveClient, PauseHoldsThePingsOffForThePauseAndTheInterval) {
    client.KeepAlive().Pause(*client.Connection(), 120);
    const auto pauses = client.Sent<PasueKeepAliveMessage>();
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(pauses[0].seconds, 120);
    RunUntil(124.9);
    EXPECT_TRUE(PingTimes().empty());
    RunUntil(125);
    ASSERT_EQ(PingTimes().size(), 1u);
    // 120 s of pause plus the usual 5 s of silence. The peer is told of the pause as well, as the
    // message checked above shows.
    EXPECT_NEAR(PingTimes()[0], 125.0, 1e-9);
}

TEST_F(KeepAliveClient, AShortPauseAfterALongOneBringsThePingBack) {
    client.KeepAlive().Pause(*client.Connection(), 120);
    RunUntil(30);
    // The new pause replaces the old one instead of adding to it: 30 + 1 + 5 = 36, where the first
    // alone would have held until 125.
    client.KeepAlive().Pause(*client.Connection(), 1);
    RunUntil(35.9);
    EXPECT_TRUE(PingTimes().empty());
    RunUntil(36);
    ASSERT_EQ(PingTimes().size(), 1u);
}

TEST_F(KeepAliveClient, ARecordDuringAPauseEndsIt) {
    client.KeepAlive().Pause(*client.Connection(), 120);
    RunUntil(10);
    client.Receive(PongMessage(0));
    RunUntil(14.9);
    EXPECT_TRUE(PingTimes().empty());
    // The record at 10 s cancels the rest of the pause, so the ping is due at 10 + 5 = 15.
    RunUntil(15);
    EXPECT_EQ(PingTimes().size(), 1u);
}

TEST_F(KeepAliveClient, APeerCannotPauseTheSilenceRuleForGood) {
    // NaN compares false with any number, so a plain "greater than the maximum" test would let it
    // through; infinity and 1e300 test the cap itself.
    for (const double seconds : {std::numeric_limits<double>::infinity(), std::nan(""), 1e300}) {
        client.RaiseOnConnected();
        client.sent.clear();
        const double start = Now();
        client.Receive(PasueKeepAliveMessage(seconds));
        // The longest pause allowed, the 5 s of silence after it, and one second to spare.
        RunUntil(start + NetworkKeepAlive::MaxPauseSeconds + 6);
        EXPECT_FALSE(PingTimes().empty()) << seconds;
    }
}

// Records of the last completed window beyond the client's limit of 250 close the connection.
TEST_F(KeepAliveClient, FloodGuardAllowsTheLimitAndClosesBeyondIt) {
    for (const int records : {250, 251}) {
        client.RaiseOnConnected();
        client.sent.clear();
        client.disconnects = 0;
        const double start = Now() + 0.1;
        clock->Set(start);
        for (int i = 0; i < records; ++i) {
            client.Receive(PongMessage(0));
        }
        clock->Set(start + 5.1); // the next record completes the window
        client.Receive(PongMessage(0));
        // The record that completes the window is not counted in it, so the count equals the
        // number sent in the loop.
        ASSERT_EQ(client.Connection()->ReceivedMessagesInPeriod, records);
        log.Clear();
        client.Update();
        const auto errors = client.Sent<ErrorMessage>();
        if (records == 250) {
            EXPECT_TRUE(errors.empty());
            EXPECT_EQ(client.disconnects, 0);
        } else {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0].code, 429);
            EXPECT_FALSE(errors[0].message.has_value());
            EXPECT_EQ(client.disconnects, 1);
            EXPECT_TRUE(log.HasLine(Utility::LogType::Error,
                                    "Connection : 0 is spamming with messages, disconnecting. 251 > 250"));
        }
        // The clock was moved by hand, so the frame counter has to catch up before Now is used
        // again: a start of 0.1 gives 5.2 s, or frame 52. Rounding guards against a product that
        // lands just below the whole number.
        tick = static_cast<int>(std::lround((start + 5.1) * 10));
    }
}

TEST_F(KeepAliveClient, APingThatCannotBeSentStillCounts) {
    client.refuseSends = true;
    RunUntil(5);
    // A refused send uses up an attempt like a sent ping does, so a link that can't send still
    // moves towards the limit.
    EXPECT_EQ(client.Connection()->currentPingAttempts, 1);
    EXPECT_TRUE(log.Contains("Unable to send ping request to :0"));
}

// The server's pass over its table is gated by the end's monotonic clock alone: a second pass 0.25 s
// later runs whatever the wall clock did meanwhile (here it barely moved at all).
TEST(KeepAliveServer, TablePassRunsAtMostFiveTimesASecond) {
    LogCapture log;
    auto clock = std::make_shared<ScriptedClock>(1000);
    ScriptedServer server(clock);
    server.KeepAlive().RetryInterval = 0; // so that every check of the silent peer sends a ping
    server.RaiseOnConnected(7);
    clock->Set(1010);
    server.Update();
    EXPECT_EQ(MessagesOf<PingMessage>(server.SentTo(7)).size(), 1u);
    // Only 0.1 s after the last pass, so the table is not looked at, even though the retry
    // interval of 0 would allow a ping.
    clock->Set(1010.1);
    server.Update();
    EXPECT_EQ(MessagesOf<PingMessage>(server.SentTo(7)).size(), 1u);
    clock->Set(1010.25);
    server.Update();
    EXPECT_EQ(MessagesOf<PingMessage>(server.SentTo(7)).size(), 2u);
}

TEST(KeepAliveServer, FloodGuardClosesOnlyTheFloodingConnection) {
    LogCapture log;
    auto clock = std::make_shared<ScriptedClock>(10);
    ScriptedServer server(clock);
    server.RaiseOnConnected(1);
    server.RaiseOnConnected(2);
    // The server lets 150 records pass in a window and closes at 151, so the two connections stand
    // on either side of the limit.
    for (const auto& [id, records] : {std::pair{1, 151}, std::pair{2, 150}}) {
        clock->Set(10.5);
        for (int i = 0; i < records; ++i) {
            server.Receive(id, PongMessage(0));
        }
    }
    // 5.1 s after the burst, the next record on each connection completes that connection's own
    // window; Update then judges both.
    clock->Set(15.6);
    server.Receive(1, PongMessage(0));
    server.Receive(2, PongMessage(0));
    server.Update();
    const auto errors = MessagesOf<ErrorMessage>(server.SentTo(1));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, 429);
    EXPECT_TRUE(MessagesOf<ErrorMessage>(server.SentTo(2)).empty());
    EXPECT_EQ(server.closed, (std::vector<std::int32_t>{1}));
}

} // namespace
} // namespace Lumio::Messaging

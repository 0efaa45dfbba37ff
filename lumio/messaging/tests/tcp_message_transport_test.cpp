/*
 * Checks length-prefixed framing over TCP, first on the frame reader alone with bytes from memory,
 * then on a real server and client joined over loopback. The fixture's callbacks write what each
 * end sees into recorders, and the tests pump both ends until the expected entries have arrived.
 * Where a test needs to write a bare header, a raw socket plays one of the two ends. Refused sends
 * are judged by their return value, while closes are judged by the recorded order of events.
 */
#include "lumio/messaging/FrameStreamReader.h"
#include "lumio/messaging/TcpMessageClient.h"
#include "lumio/messaging/TcpMessageServer.h"
#include "lumio/messaging/tests/LoopbackPump.h"

#include <arpa/inet.h>
#include <cstdint>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace Lumio::Messaging {
namespace {

using ByteVector = std::vector<std::uint8_t>;
using Testing::PumpUntil;

// Builds the four-byte big-endian length prefix. The cast to unsigned makes the shifts work on the
// plain bit pattern, negative lengths included: Header(-1) is four 0xFF bytes, and Header(262000)
// is 00 03 FF 70.
ByteVector Header(std::int32_t length) {
    const auto value = static_cast<std::uint32_t>(length);
    return {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
            static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

TEST(FrameStreamReader, CutsFramesAcrossAnySplit) {
    ByteVector stream = Header(3);
    stream.insert(stream.end(), {1, 2, 3});
    const ByteVector second = Header(1);
    stream.insert(stream.end(), second.begin(), second.end());
    stream.push_back(9);
    // The stream holds 4 + 3 + 4 + 1 = 12 bytes. Step 1 cuts it between any two bytes. Step 5 ends
    // its first chunk one byte into the first payload and its second chunk inside the second
    // header. Step 12 hands over both frames in one call.
    for (std::size_t step = 1; step <= stream.size(); ++step) {
        // The reader carries an unfinished header or payload from one Feed to the next, so each
        // step size needs a fresh one.
        FrameStreamReader reader(10);
        std::vector<ByteVector> frames;
        for (std::size_t at = 0; at < stream.size(); at += step) {
            // The last chunk may be shorter than the step: with step 5 the chunks are 5, 5 and 2
            // bytes.
            const std::size_t take = std::min(step, stream.size() - at);
            ASSERT_EQ(reader.Feed(std::span(stream).subspan(at, take),
                                  [&](ByteVector&& frame) {
                                      frames.push_back(std::move(frame));
                                      return true;
                                  }),
                      FrameStreamReader::Status::Ok);
        }
        ASSERT_EQ(frames.size(), 2u) << "step " << step;
        EXPECT_EQ(frames[0], (ByteVector{1, 2, 3}));
        EXPECT_EQ(frames[1], (ByteVector{9}));
    }
}

TEST(FrameStreamReader, RefusesHeadersOutsideTheLimitBeforeAllocating) {
    struct Case {
        std::int32_t length;
        bool accepted;
    };
    // The accepted range is 1 to the limit, both included, so 262000 passes and 262001 does not.
    // The negative cases check that a set sign bit is not taken for a very large size.
    for (const Case c : {Case{0, false}, Case{-1, false}, Case{1, true}, Case{262000, true},
                         Case{262001, false}, Case{INT32_MIN, false}}) {
        FrameStreamReader reader(262000);
        // Only the four header bytes are fed, so Ok means that the length was accepted while its
        // payload is still outstanding.
        const auto status = reader.Feed(Header(c.length), [](ByteVector&&) { return true; });
        EXPECT_EQ(status == FrameStreamReader::Status::Ok, c.accepted) << c.length;
        if (!c.accepted) {
            // The rejected length comes back signed: -1 is reported as -1, not as 4294967295.
            EXPECT_EQ(reader.RejectedLength(), c.length);
            // A refused stream stays refused.
            EXPECT_EQ(reader.Feed(Header(1), [](ByteVector&&) { return true; }),
                      FrameStreamReader::Status::BadHeader);
        }
    }
}

// Events seen by either end, in order.
struct Recorder {
    std::vector<std::string> log;
    // Payloads are kept apart from `log`, so the size of `log` counts connection events alone and
    // tests can wait for an exact number of them.
    std::vector<ByteVector> frames;
};

struct LoopbackPair : ::testing::Test {
    TcpMessageServer server;
    TcpMessageClient client;
    Recorder serverSeen;
    Recorder clientSeen;
    std::vector<std::int32_t> serverIds;

    // The callbacks are in place before the server starts and before any client connects, so the
    // recorders miss no event.
    void SetUp() override {
        server.OnConnected = [this](std::int32_t id) {
            serverIds.push_back(id);
            serverSeen.log.push_back("connected");
        };
        server.OnData = [this](std::int32_t, std::span<const std::uint8_t> bytes) {
            // The span only views the received bytes. They are copied here because the tests look
            // at them after the callback has returned.
            serverSeen.frames.emplace_back(bytes.begin(), bytes.end());
        };
        server.OnDisconnected = [this](std::int32_t) { serverSeen.log.push_back("disconnected"); };
        client.OnConnected = [this] { clientSeen.log.push_back("connected"); };
        client.OnData = [this](std::span<const std::uint8_t> bytes) {
            clientSeen.frames.emplace_back(bytes.begin(), bytes.end());
        };
        client.OnDisconnected = [this] { clientSeen.log.push_back("disconnected"); };
        // Port 0 lets the system pick a free port, which keeps parallel runs from colliding;
        // LocalPort then tells the client where to go.
        ASSERT_TRUE(server.Start(0, "127.0.0.1"));
    }

    void Pump() {
        server.Tick(100);
        client.Tick(100);
    }

    // Waits until the server has an id and the client has logged something. The check on the first
    // entry then tells success from failure, because a failed attempt would log "disconnected"
    // first.
    void ConnectBoth() {
        client.Connect("127.0.0.1", server.LocalPort());
        ASSERT_TRUE(
            PumpUntil([&] { return !serverIds.empty() && !clientSeen.log.empty(); }, [&] { Pump(); }));
        ASSERT_EQ(clientSeen.log.front(), "connected");
    }
};

TEST_F(LoopbackPair, FramesTravelBothWaysAndTheCallerMayReuseItsBuffer) {
    ConnectBoth();
    ByteVector buffer{1, 2, 3};
    ASSERT_TRUE(client.Send(buffer));
    // Overwriting the buffer right after Send shows that the frame does not depend on the caller's
    // memory: the server must still receive 1, 2, 3.
    buffer.assign({7, 7, 7});
    ASSERT_TRUE(server.Send(serverIds[0], ByteVector{4, 5}));
    ASSERT_TRUE(
        PumpUntil([&] { return !serverSeen.frames.empty() && !clientSeen.frames.empty(); }, [&] { Pump(); }));
    EXPECT_EQ(serverSeen.frames[0], (ByteVector{1, 2, 3}));
    EXPECT_EQ(clientSeen.frames[0], (ByteVector{4, 5}));
    EXPECT_EQ(server.GetClientAddress(serverIds[0]), "127.0.0.1");
    EXPECT_TRUE(server.Active());
}

TEST_F(LoopbackPair, SendLimitsRefuseWithoutClosing) {
    ConnectBoth();
    EXPECT_TRUE(client.Send(ByteVector(262000, 1)));
    EXPECT_FALSE(client.Send(ByteVector(262001, 1)));
    EXPECT_TRUE(client.Connected());
    // One client is connected, so this id belongs to nobody; the server answers with false.
    EXPECT_FALSE(server.Send(serverIds[0] + 1000, ByteVector{1}));
    // The first frame to arrive must be the one of 262000 bytes, and the Send after it must still
    // succeed: a refused frame does not disturb the connection.
    ASSERT_TRUE(PumpUntil([&] { return !serverSeen.frames.empty(); }, [&] { Pump(); }));
    EXPECT_EQ(serverSeen.frames[0].size(), 262000u);
    EXPECT_TRUE(client.Send(ByteVector{1}));
}

// A frame written straight to the socket that does not fit its buffer is finished by the send thread,
// before the frames sent after it.
TEST_F(LoopbackPair, AFrameTheSocketTakesOnlyInPartArrivesWholeBeforeTheNextOnes) {
    ConnectBoth();
    ByteVector large(8 << 20); // more than a loopback socket buffers
    for (std::size_t i = 0; i < large.size(); ++i) {
        // Neighbouring bytes differ by 7 (3, 10, 17 and so on, wrapping at 256), so lost, repeated
        // or swapped stretches show up in the comparison unless they shift the data by a multiple
        // of 256.
        large[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    // The sending order is large, 1, large, 2. The small frames follow at once, while the large
    // one may still be on its way, so a frame that overtook it would land at the wrong index.
    for (std::uint8_t n = 1; n <= 2; ++n) {
        ASSERT_TRUE(server.Send(serverIds[0], large));
        ASSERT_TRUE(server.Send(serverIds[0], ByteVector{n}));
    }
    ASSERT_TRUE(
        PumpUntil([&] { return clientSeen.frames.size() == 4; }, [&] { Pump(); }, std::chrono::seconds(20)));
    // For n = 1 this checks frames 0 and 1, for n = 2 frames 2 and 3.
    for (std::uint8_t n = 1; n <= 2; ++n) {
        EXPECT_TRUE(clientSeen.frames[2 * (n - 1)] == large) << "frame " << 2 * (n - 1);
        EXPECT_EQ(clientSeen.frames[2 * (n - 1) + 1], (ByteVector{n}));
    }
}

TEST_F(LoopbackPair, ServerSendsFramesUpToItsLargerLimit) {
    ConnectBoth();
    // Each direction has its own limit. The bound is inclusive at both ends: the server must send
    // a frame of exactly this size and the client must accept it, while one byte more is refused.
    EXPECT_TRUE(server.Send(serverIds[0], ByteVector(Frame::kBackendToClientLimit, 2)));
    EXPECT_FALSE(server.Send(serverIds[0], ByteVector(Frame::kBackendToClientLimit + 1, 2)));
    ASSERT_TRUE(
        PumpUntil([&] { return !clientSeen.frames.empty(); }, [&] { Pump(); }, std::chrono::seconds(20)));
    EXPECT_EQ(clientSeen.frames[0].size(), static_cast<std::size_t>(Frame::kBackendToClientLimit));
}

TEST_F(LoopbackPair, DisconnectReachesBothEndsOnce) {
    ConnectBoth();
    client.Disconnect();
    // The state changes at once, before any pumping, and sending fails from here on. The event
    // itself still arrives through the pump.
    EXPECT_FALSE(client.Connected());
    EXPECT_FALSE(client.Send(ByteVector{1}));
    ASSERT_TRUE(
        PumpUntil([&] { return clientSeen.log.size() == 2 && serverSeen.log.size() == 2; }, [&] { Pump(); }));
    // Comparing the whole log, not just its last entry, also catches a repeated "disconnected".
    EXPECT_EQ(clientSeen.log, (std::vector<std::string>{"connected", "disconnected"}));
    EXPECT_EQ(serverSeen.log, (std::vector<std::string>{"connected", "disconnected"}));
    EXPECT_EQ(server.GetClientAddress(serverIds[0]), "");
}

TEST_F(LoopbackPair, SecondConnectWhileOpenChangesNothing) {
    ConnectBoth();
    client.Connect("127.0.0.1", server.LocalPort());
    EXPECT_TRUE(client.Connected());
    ASSERT_TRUE(client.Send(ByteVector{5}));
    // Waiting for the frame gives both ends some pumping in which a second connection could show
    // itself before the counts are checked.
    ASSERT_TRUE(PumpUntil([&] { return !serverSeen.frames.empty(); }, [&] { Pump(); }));
    EXPECT_EQ(serverIds.size(), 1u);
    EXPECT_EQ(clientSeen.log, (std::vector<std::string>{"connected"}));
}

TEST_F(LoopbackPair, AbandonedAttemptsLateEventsAreDropped) {
    ConnectBoth();
    // Disconnect and connect again before the pump has seen the first close.
    client.Disconnect();
    client.Connect("127.0.0.1", server.LocalPort());
    ASSERT_TRUE(
        PumpUntil([&] { return serverIds.size() == 2 && clientSeen.log.size() == 2; }, [&] { Pump(); }));
    // There is no "disconnected" between the two entries: the close of the replaced attempt is
    // dropped and does not count against the new connection.
    EXPECT_EQ(clientSeen.log, (std::vector<std::string>{"connected", "connected"}));
    EXPECT_TRUE(client.Connected());
    ASSERT_TRUE(client.Send(ByteVector{8}));
    ASSERT_TRUE(PumpUntil([&] { return !serverSeen.frames.empty(); }, [&] { Pump(); }));
    // One more Tick gives a late event of the old attempt a last chance to appear.
    client.Tick(100);
    EXPECT_EQ(clientSeen.log.size(), 2u);
}

TEST(TcpMessageClient, ConnectToAClosedPortRaisesOnlyOneDisconnect) {
    // Take a free port and close it again, so nothing listens there.
    std::uint16_t port = 0;
    {
        TcpMessageServer probe;
        ASSERT_TRUE(probe.Start(0, "127.0.0.1"));
        port = probe.LocalPort();
    }
    TcpMessageClient client;
    int connected = 0;
    int disconnected = 0;
    client.OnConnected = [&] { ++connected; };
    client.OnDisconnected = [&] { ++disconnected; };
    client.Connect("127.0.0.1", port);
    EXPECT_EQ(disconnected, 0); // only ever through the pump
    ASSERT_TRUE(PumpUntil([&] { return disconnected > 0; }, [&] { client.Tick(100); }));
    // The wait stops at the first disconnect, so another Tick is needed to notice a second one.
    client.Tick(100);
    EXPECT_EQ(connected, 0);
    EXPECT_EQ(disconnected, 1);
    EXPECT_FALSE(client.Connected());
}

// A raw socket plays a client that breaks the framing rules.
struct RawPeer {
    // Stays or becomes -1 when connecting fails. A constructor cannot hold a fatal gtest
    // assertion, so the test checks this value itself. The destructor closes the socket if there
    // is one.
    int fd = -1;
    explicit RawPeer(std::uint16_t port) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ~RawPeer() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    void Write(const ByteVector& bytes) const {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
        // SIGPIPE could end the whole test process.
        ASSERT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }
};

TEST_F(LoopbackPair, ServerClosesAClientWhoseHeaderIsOutsideItsLimit) {
    // The two lengths lie just outside either end of the allowed range.
    for (const std::int32_t length : {Frame::kClientToBackendLimit + 1, 0}) {
        // Both rounds share one recorder. Without the reset, the two entries of the first round
        // would satisfy the wait of the second at once.
        serverSeen = {};
        RawPeer peer(server.LocalPort());
        ASSERT_GE(peer.fd, 0);
        // No payload follows, so the server has to decide on the header alone.
        peer.Write(Header(length));
        ASSERT_TRUE(PumpUntil([&] { return serverSeen.log.size() == 2; }, [&] { Pump(); })) << length;
        EXPECT_EQ(serverSeen.log.back(), "disconnected");
        EXPECT_TRUE(serverSeen.frames.empty());
    }
}

TEST(TcpMessageClient, ClosesWhenTheServerAnnouncesTooLargeAFrame) {
    // The listening side is a raw socket, so it can send a header the real server would never write.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so bind picks a free one, and getsockname below writes it back into
    // this struct in network byte order.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    socklen_t length = sizeof(address);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);

    TcpMessageClient client;
    std::vector<std::string> seen;
    client.OnConnected = [&] { seen.push_back("connected"); };
    client.OnData = [&](std::span<const std::uint8_t>) { seen.push_back("data"); };
    client.OnDisconnected = [&] { seen.push_back("disconnected"); };
    client.Connect("127.0.0.1", ntohs(address.sin_port));
    // This blocks until a connection arrives, so Connect has to come first on this thread.
    const int accepted = ::accept(listener, nullptr, nullptr);
    ASSERT_GE(accepted, 0);
    ByteVector bytes = Header(Frame::kBackendToClientLimit + 1);
    ASSERT_EQ(::send(accepted, bytes.data(), bytes.size(), MSG_NOSIGNAL), 4);
    // The two events must be the connect and the close. A "data" entry would mean that the client
    // had passed on a frame from a refused header.
    ASSERT_TRUE(PumpUntil([&] { return seen.size() == 2; }, [&] { client.Tick(100); }));
    EXPECT_EQ(seen, (std::vector<std::string>{"connected", "disconnected"}));
    ::close(accepted);
    ::close(listener);
}

} // namespace
} // namespace Lumio::Messaging

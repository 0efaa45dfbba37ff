// Backend messaging throughput, client to server on loopback: frames of one small record (a ping-sized
// body) and of one 4 KB record through TcpClientTransport and TcpServerTransport (framing, socket
// threads, event queue, dispatch), beside a plain TCP socket carrying the same frame bytes, measured in
// the same run.

#include "lumio/messaging/NetworkKeepAlive.h"
#include "lumio/messaging/TcpClientTransport.h"
#include "lumio/messaging/TcpServerTransport.h"
#include "models/utility/Logger.h"

#include <arpa/inet.h>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace Lumio::Messaging;

class BlobMessage final : public Message {
public:
    LUMIO_MESSAGE("Bench.BlobMessage")
    std::vector<std::byte> data;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("data", self.data, Lumio::Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

constexpr int FramesPerIteration = 1000;

// The record of a message of `bodyBytes` of payload: a ping-sized one, or about 4 KB.
BlobMessage MakeMessage(std::size_t payload) {
    BlobMessage message;
    message.data.assign(payload, std::byte{0x5a});
    return message;
}

std::size_t RecordSize(const BlobMessage& message) {
    return MessageSerializer::CreateDefault()->SerializeWithIdPrefix(message).size();
}

// Waits for a condition while pumping, without spinning a core flat out.
template <class Done, class Pump>
bool PumpUntil(Done done, Pump pump) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        pump();
    }
    return true;
}

void LumioTransport(benchmark::State& state) {
    Lumio::Utility::Logger::SetSink([](Lumio::Utility::LogType, std::string_view) {});
    const BlobMessage message = MakeMessage(static_cast<std::size_t>(state.range(0)));
    TcpServerTransport server;
    // The benchmark floods on purpose.
    server.KeepAlive().MaxMessageCountPerPeriod = std::numeric_limits<std::int32_t>::max();
    std::int64_t received = 0;
    server.Messages().AddListener<BlobMessage>([&](const std::int32_t&, const BlobMessage&) { ++received; });
    TcpClientTransport client;
    if (!server.Start(0, "127.0.0.1")) {
        state.SkipWithError("server did not start");
        return;
    }
    client.Connect("127.0.0.1", server.LocalPort());
    if (!PumpUntil([&] { return client.Connected() && server.ConnectionCount() == 1; },
                   [&] {
                       server.Update();
                       client.Update();
                   })) {
        state.SkipWithError("no connection");
        return;
    }
    std::int64_t expected = 0;
    for (auto _ : state) {
        for (int i = 0; i < FramesPerIteration; ++i) {
            // A full send queue refuses; wait for the send thread rather than lose frames.
            while (!client.Send(message)) {
                std::this_thread::yield();
            }
        }
        expected += FramesPerIteration;
        if (!PumpUntil([&] { return received >= expected; }, [&] { server.Update(); })) {
            state.SkipWithError("frames lost");
            return;
        }
    }
    const std::size_t frameBytes = RecordSize(message) + 4;
    state.SetBytesProcessed(state.iterations() * FramesPerIteration * static_cast<std::int64_t>(frameBytes));
    state.counters["frames/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * FramesPerIteration), benchmark::Counter::kIsRate);
    Lumio::Utility::Logger::Reset();
}

// The same frame bytes over a plain TCP socket: one send per frame, a reader thread counting bytes.
void PlainSocket(benchmark::State& state) {
    const BlobMessage message = MakeMessage(static_cast<std::size_t>(state.range(0)));
    std::vector<std::uint8_t> frame = MessageSerializer::CreateDefault()->SerializeWithIdPrefix(message);
    const auto header = Frame::EncodeHeader(static_cast<std::int32_t>(frame.size()));
    frame.insert(frame.begin(), header.begin(), header.end());

    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listener, 1) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        state.SkipWithError("no listener");
        ::close(listener);
        return;
    }
    const int writer = ::socket(AF_INET, SOCK_STREAM, 0);
    if (::connect(writer, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        state.SkipWithError("no connection");
        ::close(writer);
        ::close(listener);
        return;
    }
    const int noDelay = 1;
    ::setsockopt(writer, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
    const int reader = ::accept(listener, nullptr, nullptr);
    std::atomic<std::int64_t> receivedBytes{0};
    std::thread readThread([&] {
        std::vector<std::uint8_t> buffer(64 * 1024);
        while (true) {
            const ssize_t got = ::recv(reader, buffer.data(), buffer.size(), 0);
            if (got <= 0) {
                return;
            }
            receivedBytes += got;
        }
    });
    std::int64_t expected = 0;
    for (auto _ : state) {
        for (int i = 0; i < FramesPerIteration; ++i) {
            ::send(writer, frame.data(), frame.size(), MSG_NOSIGNAL);
        }
        expected += FramesPerIteration * static_cast<std::int64_t>(frame.size());
        while (receivedBytes < expected) {
            std::this_thread::yield();
        }
    }
    ::shutdown(writer, SHUT_RDWR);
    readThread.join();
    ::close(writer);
    ::close(reader);
    ::close(listener);
    state.SetBytesProcessed(state.iterations() * FramesPerIteration *
                            static_cast<std::int64_t>(frame.size()));
    state.counters["frames/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * FramesPerIteration), benchmark::Counter::kIsRate);
}

// 7 payload bytes make a 16-byte record, the size of a ping's; 4086 make a record of 4096 bytes.
BENCHMARK(LumioTransport)->Arg(7)->Arg(4086)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PlainSocket)->Arg(7)->Arg(4086)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

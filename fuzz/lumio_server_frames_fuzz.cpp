// Arbitrary byte streams from a client, through the server end's frame reader, event queue and
// dispatcher (the code its receive thread and pump run), with the keep-alive, queries and a request
// listener that answers. Byte 0 picks how the stream is cut into reads; the clock moves with each frame.
#include "lumio/messaging/FrameStreamReader.h"
#include "lumio/messaging/NetworkKeepAlive.h"
#include "lumio/messaging/NetworkQueries.h"
#include "lumio/messaging/NetworkServer.h"
#include "lumio/messaging/ScriptedClock.h"
#include "lumio/messaging/TransportEventQueue.h"
#include "models/utility/Logger.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace Lumio::Messaging;

// Fields visits the base class's fields first and then gives its own fixed keys 1 to 3, so between
// them the members cover a text, an integer list and a map of doubles for the decoder to meet.
class FuzzEchoRequest final : public Request {
public:
    LUMIO_MESSAGE("Fuzz.FuzzEchoRequest")
    std::optional<std::string> text;
    std::vector<std::int64_t> numbers;
    std::map<std::string, double> values;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("text", self.text, Lumio::Utility::Key(1));
        visit("numbers", self.numbers, Lumio::Utility::Key(2));
        visit("values", self.values, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

class FuzzEchoResponse final : public Response {
public:
    LUMIO_MESSAGE("Fuzz.FuzzEchoResponse")
    std::optional<std::string> text;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("text", self.text, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// The server end without sockets: what it sends is counted and dropped.
class FuzzServer final : public NetworkServer {
public:
    // The base gets two null pointers, so every transport call has to be answered by the overrides
    // below. The listener captures this, so it must not be called after the server is gone.
    explicit FuzzServer(std::shared_ptr<ScriptedClock> clock) : NetworkServer(nullptr, nullptr) {
        SetClock(std::move(clock));
        Messages().AddListener<FuzzEchoRequest>(
            [this](const std::int32_t& conn, const FuzzEchoRequest& request) {
                // The answer carries the request's own text back, so bytes taken from the stream
                // also pass through the encoder. Respond gets the request as well as the
                // connection, to tie the answer to it.
                FuzzEchoResponse response;
                response.text = request.text;
                Queries().Respond<FuzzEchoRequest, FuzzEchoResponse>(conn, response, request);
            });
    }
    bool Active() const override { return true; }
    bool Start(std::uint16_t) override { return true; }
    std::string GetClientAddress(std::int32_t) override { return {}; }
    // Both send overloads report success, so the code that sends never sees a failed transport
    // here.
    bool TransportSend(std::int32_t, std::span<const std::uint8_t> bytes) override {
        sentBytes += bytes.size();
        return true;
    }
    bool TransportSend(std::span<const std::int32_t>, std::span<const std::uint8_t> bytes) override {
        sentBytes += bytes.size();
        return true;
    }
    bool TransportDisconnect(std::int32_t) override {
        closed = true;
        return true;
    }

    std::size_t sentBytes = 0;
    bool closed = false;
};

constexpr std::int32_t kConnection = 1;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A function-local static runs its initializer once per process, so the silent log sink is in
    // place before the first input and is not set again for later ones.
    static const bool quiet = [] {
        Lumio::Utility::Logger::SetSink([](Lumio::Utility::LogType, std::string_view) {});
        return true;
    }();
    (void)quiet;
    if (size == 0) {
        return 0;
    }
    // The result is 1 to 64, never 0, so each turn of the feed loop makes progress. A first byte
    // of 130 gives 130 % 64 = 2 and so reads of 3 bytes.
    const std::size_t cut = 1 + data[0] % 64;
    std::span<const std::uint8_t> stream(data + 1, size - 1);

    // The server and the pump share this clock, so time passes only where the pump advances it and
    // the same input gives the same timing.
    auto clock = std::make_shared<ScriptedClock>(1);
    FuzzServer server(clock);
    // A pending query of the server's own (always QueryId 1), so that responses in the stream have
    // something to meet.
    TypeIdProvider::ResetQueryIdsForTesting();
    // The id reset has to come before this call. Without it the id would depend on how many inputs
    // ran earlier in the process, and a saved input would not replay alike.
    server.Queries().Request<FuzzEchoRequest, FuzzEchoResponse>(kConnection, FuzzEchoRequest{}, {});

    TransportEventQueue events(10000);
    // The reader holds a pointer to the queue's buffers, so the queue is declared first and
    // destroyed last.
    FrameStreamReader reader(Frame::kClientToBackendLimit, &events.Buffers());
    events.PushConnected(kConnection);
    bool open = true;
    while (open && !stream.empty()) {
        // The last read may be shorter: 10 bytes with a cut of 4 are fed as 4, 4 and 2.
        const std::size_t take = std::min(cut, stream.size());
        const auto status = reader.Feed(stream.first(take), [&](std::vector<std::uint8_t>&& frame) {
            return events.PushData(kConnection, std::move(frame));
        });
        stream = stream.subspan(take);
        // A status other than Ok ends the feeding, but frames queued before it are still
        // dispatched below, followed by the disconnect.
        open = status == FrameStreamReader::Status::Ok;
    }
    events.PushDisconnected(kConnection);

    // All events are queued before the first is handled. Tick is repeated until it reports that it
    // handled none, so the queue is drained whatever one call takes.
    while (events.Tick(100, [&](const TransportEvent& event) {
        switch (event.type) {
        case TransportEventType::Connected:
            server.RaiseOnConnected(event.connectionId);
            break;
        case TransportEventType::Data:
            server.TransportReceive(event.connectionId, event.data);
            // Only data events move the clock, so 20 frames add 1.0 in total. Update follows the
            // advance, so timed work sees the new time before the next frame arrives.
            clock->Advance(0.05);
            server.Update();
            break;
        case TransportEventType::Disconnected:
            server.RaiseOnDisconnected(event.connectionId);
            break;
        }
    }) > 0) {
    }
    // One more update runs after the disconnect, and it is the only one when the stream held no
    // whole frame.
    server.Update();
    return 0;
}

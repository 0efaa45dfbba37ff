/*
 * Records incoming frames for the scripted backend and supplies the bounded wait loop that drives
 * both ends of a test. The constructor puts Keep in front of the server end's own data handler, so
 * a script that runs on a message already finds it among the records.
 */
#include "lumio/client/tests/ScriptedPeer.h"

#include <stdexcept>
#include <thread>

namespace Lumio::Client::Testing {

namespace {

// Reads little-endian, starting from the highest byte: 2C 01 00 00 gives 0x12C, or 300. The span
// must hold at least four bytes.
std::int32_t ReadInt32(std::span<const std::uint8_t> bytes) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | bytes[static_cast<std::size_t>(i)];
    }
    return static_cast<std::int32_t>(value);
}

} // namespace

ScriptedPeer::ScriptedPeer() {
    // Every frame is recorded before the server end dispatches it.
    auto dispatch = std::move(server_.Server().OnData);
    // Installed before Start, so that no frame can arrive unrecorded.
    server_.Server().OnData = [this, dispatch = std::move(dispatch)](std::int32_t connection,
                                                                     std::span<const std::uint8_t> payload) {
        Keep(connection, payload);
        dispatch(connection, payload);
    };
    if (!server_.Start(0, "127.0.0.1")) {
        throw std::runtime_error("the scripted peer could not listen on loopback");
    }
}

std::string ScriptedPeer::Endpoint() const {
    return "127.0.0.1:" + std::to_string(Port());
}

std::int32_t ScriptedPeer::Connection() const {
    const std::vector<std::int32_t> connections = server_.ConnectionIds();
    return connections.empty() ? -1 : connections.front();
}

// Splits the payload into records (type id, length, body) as the client wrote them; a cut-off record
// ends the payload.
void ScriptedPeer::Keep(std::int32_t connection, std::span<const std::uint8_t> payload) {
    // Counted before parsing, so bytes of a cut-off record count too.
    receivedBytes_ += payload.size();
    // Six bytes are the type id (two) and the length (four). For example, 05 00 02 00 00 00 AA BB
    // is type 5 with the body AA BB.
    while (payload.size() >= 6) {
        const auto typeId = static_cast<std::uint16_t>(payload[0] | (static_cast<unsigned>(payload[1]) << 8));
        const std::int32_t length = ReadInt32(payload.subspan(2, 4));
        payload = payload.subspan(6);
        if (length < 0 || static_cast<std::size_t>(length) > payload.size()) {
            return;
        }
        const auto body = payload.first(static_cast<std::size_t>(length));
        // The body is copied because the span only borrows the frame's bytes.
        records_.push_back({connection, typeId, std::vector<std::uint8_t>(body.begin(), body.end())});
        payload = payload.subspan(body.size());
    }
}

bool PumpUntil(const std::function<void()>& pump, const std::function<bool()>& done,
               std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the deadline, so one met by the last pump still counts.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        pump();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

} // namespace Lumio::Client::Testing

#pragma once

// Network ends whose transport is a list, driven by a scripted clock: what they send is kept as frames,
// connects and closes are counted, and received frames are handed in by the test.

#include "lumio/messaging/MessageSerializer.h"
#include "lumio/messaging/NetworkClient.h"
#include "lumio/messaging/NetworkServer.h"
#include "lumio/messaging/ScriptedClock.h"
#include "lumio/schema/RecordCodec.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Lumio::Messaging::Testing {

using Bytes = std::vector<std::uint8_t>;

// The records of one frame payload, as (type id, body).
inline std::vector<std::pair<std::uint16_t, Bytes>> RecordsOf(const Bytes& payload) {
    std::vector<std::pair<std::uint16_t, Bytes>> records;
    std::size_t at = 0;
    while (at + 6 <= payload.size()) {
        const auto id = static_cast<std::uint16_t>(payload[at] | (payload[at + 1] << 8));
        std::int32_t length = 0;
        std::memcpy(&length, payload.data() + at + 2, 4);
        at += 6;
        if (length < 0 || at + static_cast<std::size_t>(length) > payload.size()) {
            break;
        }
        records.emplace_back(id, Bytes(payload.begin() + static_cast<std::ptrdiff_t>(at),
                                       payload.begin() + static_cast<std::ptrdiff_t>(at + length)));
        at += static_cast<std::size_t>(length);
    }
    return records;
}

// Every message of type T among the frames, in order.
template <MessageType T>
std::vector<T> MessagesOf(const std::vector<Bytes>& frames) {
    std::vector<T> found;
    for (const Bytes& frame : frames) {
        for (const auto& [id, body] : RecordsOf(frame)) {
            if (id == T::kTypeId) {
                auto decoded = Decode<T>(body);
                if (decoded) {
                    found.push_back(std::move(decoded).Value());
                }
            }
        }
    }
    return found;
}

// One message as a frame payload of one record.
template <MessageType T>
Bytes RecordOf(const T& message) {
    return MessageSerializer::CreateDefault()->SerializeWithIdPrefix(message);
}

class ScriptedClient final : public NetworkClient {
public:
    explicit ScriptedClient(std::shared_ptr<ScriptedClock> scripted,
                            std::shared_ptr<NetworkQueryOperator> queryOperator = nullptr)
        : NetworkClient(std::make_shared<Handler>(), std::move(queryOperator)), clock(std::move(scripted)) {
        SetClock(clock);
    }

    void Connect(const std::string& ip, std::uint16_t port) override { connects.emplace_back(ip, port); }
    using NetworkClient::Connect;
    void Disconnect() override { ++disconnects; }
    bool TransportSend(std::int32_t, std::span<const std::uint8_t> bytes) override {
        if (refuseSends) {
            return false;
        }
        sent.emplace_back(bytes.begin(), bytes.end());
        return true;
    }
    template <MessageType T>
    void Receive(const T& message) {
        const Bytes record = RecordOf(message);
        TransportReceive(0, record);
    }
    template <MessageType T>
    std::vector<T> Sent() const {
        return MessagesOf<T>(sent);
    }

    std::shared_ptr<ScriptedClock> clock;
    bool refuseSends = false;
    std::vector<Bytes> sent;
    int disconnects = 0;
    std::vector<std::pair<std::string, std::uint16_t>> connects;
};

class ScriptedServer final : public NetworkServer {
public:
    explicit ScriptedServer(std::shared_ptr<ScriptedClock> scripted)
        : NetworkServer(std::make_shared<Handler>(), nullptr), clock(std::move(scripted)) {
        SetClock(clock);
    }

    bool Active() const override { return true; }
    bool Start(std::uint16_t) override { return true; }
    std::string GetClientAddress(std::int32_t) override { return "127.0.0.1"; }
    bool TransportSend(std::int32_t connectionId, std::span<const std::uint8_t> bytes) override {
        if (refuseSends || !FindConnection(connectionId)) {
            return false;
        }
        sent.emplace_back(connectionId, Bytes(bytes.begin(), bytes.end()));
        return true;
    }
    bool TransportSend(std::span<const std::int32_t> connections,
                       std::span<const std::uint8_t> bytes) override {
        bool all = true;
        for (const std::int32_t id : connections) {
            all = TransportSend(id, bytes) && all;
        }
        return all;
    }
    bool TransportDisconnect(std::int32_t connectionId) override {
        closed.push_back(connectionId);
        return true;
    }
    template <MessageType T>
    void Receive(std::int32_t connectionId, const T& message) {
        const Bytes record = RecordOf(message);
        TransportReceive(connectionId, record);
    }
    // The frames sent to one connection.
    std::vector<Bytes> SentTo(std::int32_t connectionId) const {
        std::vector<Bytes> frames;
        for (const auto& [id, frame] : sent) {
            if (id == connectionId) {
                frames.push_back(frame);
            }
        }
        return frames;
    }

    std::shared_ptr<ScriptedClock> clock;
    bool refuseSends = false;
    std::vector<std::pair<std::int32_t, Bytes>> sent;
    std::vector<std::int32_t> closed;
};

} // namespace Lumio::Messaging::Testing

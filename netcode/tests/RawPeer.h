#pragma once
// A peer that speaks the library's messages by hand over the transport: what a client sends and gets,
// without the client's own rules.

#include "NetTestSupport.h"
#include "netcode/NetworkMessage.h"
#include "netcode/Transport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Netcode::Testing {

class RawPeer {
public:
    bool Connect(std::uint16_t port) { return transport_.Connect("127.0.0.1", port); }

    /// Takes in what arrived (the simulator's and ENet's sends go out too).
    void Pump() {
        transport_.Poll(Engine::Action<const TransportEvent&>([this](const TransportEvent& e) {
            if (e.type == TransportEventType::Connected) {
                connected_ = true;
            } else if (e.type == TransportEventType::Data) {
                received_.emplace_back(e.data.begin(), e.data.end());
            }
        }));
        transport_.Flush();
    }

    template <Message T>
    void Send(const T& message) {
        NetworkWriter writer;
        PackMessage(message, writer);
        transport_.Send(0, Transport::ReliableChannel, writer.ToSpan());
        transport_.Flush();
    }

    bool connected() const { return connected_; }
    const std::vector<std::vector<std::uint8_t>>& received() const { return received_; }

    /// How many messages of this type arrived.
    template <Message T>
    int Count() const {
        int count = 0;
        for (const auto& bytes : received_) {
            count += IdOf(bytes) == MessageId<T>() ? 1 : 0;
        }
        return count;
    }
    /// The arrived messages of this type, decoded.
    template <Message T>
    std::vector<T> All() const {
        std::vector<T> list;
        for (const auto& bytes : received_) {
            if (IdOf(bytes) == MessageId<T>()) {
                NetworkReader reader(std::span<const std::uint8_t>(bytes).subspan(2));
                list.emplace_back().Deserialize(reader);
            }
        }
        return list;
    }
    /// Message ids in arrival order.
    std::vector<std::uint16_t> Ids() const {
        std::vector<std::uint16_t> ids;
        for (const auto& bytes : received_) {
            ids.push_back(IdOf(bytes));
        }
        return ids;
    }

private:
    static std::uint16_t IdOf(const std::vector<std::uint8_t>& bytes) {
        return bytes.size() < 2 ? 0 : static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
    }

    Transport transport_;
    bool connected_ = false;
    std::vector<std::vector<std::uint8_t>> received_;
};

} // namespace Netcode::Testing

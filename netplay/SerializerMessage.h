#pragma once
// The library message that carries a NetworkSerializer<T>'s payload: its id is that of T's full name,
// and its body is the serializer's own bytes (object id, event, tick, body), kept whole for its handler.

#include "netcode/NetworkMessage.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Vorn::Networking {

template <class T>
class SerializerMessage : public Netcode::NetworkMessage {
public:
    static constexpr std::string_view FullTypeName = T::FullTypeName;

    std::vector<std::uint8_t> payload;

    void Serialize(Netcode::NetworkWriter& writer) const override { writer.WriteBytes(payload); }
    void Deserialize(Netcode::NetworkReader& reader) override {
        const auto bytes = reader.ReadBytes(reader.Remaining());
        payload.assign(bytes.begin(), bytes.end());
    }
    void Reset() override { payload.clear(); }
};

} // namespace Vorn::Networking

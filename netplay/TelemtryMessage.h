#pragma once
// The authority's frame rates and traffic figures, streamed to developer connections.
//
// Frame rates of 0..255 and traffic of 0..51200 bytes per second fit; outside these the bytes keep the low
// 8 bits and the compressed rates the low 16 bits of their scaled value.

#include "netcode/NetworkMessage.h"

#include <cstdint>

namespace Vorn::Networking {

class TelemtryMessage : public Netcode::NetworkMessage {
    ENGINE_TYPE("Vorn.Networking.TelemtryMessage")
public:
    /// The range of the two byte rates on the wire.
    static constexpr float MaxSpeedPerSecond = 51200.0f;

    std::uint8_t minFps = 0;
    std::uint8_t avgFps = 0;
    std::uint8_t maxFps = 0;
    std::int32_t packetsSentPerSecond = 0;
    float upSpeedPerSecond = 0.0f;
    std::int32_t packetsReceivedPerSecond = 0;
    float downSpeedPerSecond = 0.0f;

    void CopyTo(TelemtryMessage& other) const;
    void Serialize(Netcode::NetworkWriter& writer) const override;
    void Deserialize(Netcode::NetworkReader& reader) override;
    void Reset() override;
};

} // namespace Vorn::Networking

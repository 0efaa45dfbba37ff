#pragma once
// A request or answer of the developer channel: its type, then a byte block of arguments.

#include "netcode/NetworkMessage.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Vorn::Networking {

enum class DeveloperMessageType : std::uint16_t {
    None = 0,
    ServerBooleanResponse = 5,
    ServerRegisterDeveloper = 20,
    ServerUnregisterDeveloper = 21,
    ClientReceiveTelemetry = 41,
};

class DeveloperMessage : public Netcode::NetworkMessage {
    ENGINE_TYPE("Vorn.Networking.DeveloperMessage")
public:
    DeveloperMessageType type = DeveloperMessageType::None;
    /// The arguments; none is written as the null block.
    std::optional<std::vector<std::uint8_t>> args;

    void Serialize(Netcode::NetworkWriter& writer) const override;
    void Deserialize(Netcode::NetworkReader& reader) override;
    void Reset() override;
};

} // namespace Vorn::Networking

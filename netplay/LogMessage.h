#pragma once
// One log line of the authority, streamed to developer connections: its level, then its text.

#include "netcode/NetworkMessage.h"
#include "netplay/Log.h"

#include <optional>
#include <string>

namespace Vorn::Networking {

class LogMessage : public Netcode::NetworkMessage {
    ENGINE_TYPE("Vorn.Networking.LogMessage")
public:
    LogLevel type = LogLevel::None;
    std::optional<std::string> message;

    void Serialize(Netcode::NetworkWriter& writer) const override;
    void Deserialize(Netcode::NetworkReader& reader) override;
    void Reset() override;
};

} // namespace Vorn::Networking

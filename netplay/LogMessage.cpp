/*
 * Level byte first, then the text: Serialize and Deserialize must keep this same order, and Reset
 * puts both fields back to their defaults.
 */
#include "netplay/LogMessage.h"

namespace Vorn::Networking {

void LogMessage::Serialize(Netcode::NetworkWriter& writer) const {
    writer.WriteByte(static_cast<std::uint8_t>(type));
    writer.WriteOptionalString(message);
}

void LogMessage::Deserialize(Netcode::NetworkReader& reader) {
    type = static_cast<LogLevel>(reader.ReadByte());
    message = reader.ReadString();
}

void LogMessage::Reset() {
    type = LogLevel::None;
    message.reset();
}

} // namespace Vorn::Networking

#include "netplay/DeveloperMessage.h"

namespace Vorn::Networking {

void DeveloperMessage::Serialize(Netcode::NetworkWriter& writer) const {
    writer.WriteUInt16(static_cast<std::uint16_t>(type));
    if (args) {
        writer.WriteBytesAndSize(*args);
    } else {
        writer.WriteNullBytes();
    }
}

void DeveloperMessage::Deserialize(Netcode::NetworkReader& reader) {
    type = static_cast<DeveloperMessageType>(reader.ReadUInt16());
    // The pooled instance keeps its block's storage between messages.
    std::vector<std::uint8_t> block = args ? std::move(*args) : std::vector<std::uint8_t>{};
    if (reader.ReadBytesAndSize(block)) {
        args = std::move(block);
    } else {
        args.reset();
    }
}

void DeveloperMessage::Reset() {
    type = DeveloperMessageType::None;
    args.reset();
}

} // namespace Vorn::Networking

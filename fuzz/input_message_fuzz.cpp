// Feeds arbitrary payloads to the client input message as the authority reads it: no read may go out
// of bounds, and whatever was read whole must write back to as many bytes, which read back to the same
// flags and target (the 16-bit aim may move by one step).

#include "netcode/NetworkReader.h"
#include "netcode/NetworkWriter.h"
#include "netplay/InputMessage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    Netcode::NetworkReader reader(bytes);
    Vorn::Networking::InputMessage message;
    message.Deserialize(reader);
    if (reader.Failed()) {
        return 0;
    }
    Netcode::NetworkWriter writer;
    message.Serialize(writer);
    const std::vector<std::uint8_t> written = writer.ToArray();
    const std::size_t read = size - reader.Remaining();
    Netcode::NetworkReader again(written);
    Vorn::Networking::InputMessage back;
    back.Deserialize(again);
    if (written.size() != read || again.Failed() || again.Remaining() != 0 ||
        back.PackedDigital != message.PackedDigital || back.aimByte != message.aimByte) {
        std::abort();
    }
    message.Reset();
    return 0;
}

// Feeds arbitrary bytes to the stream reader and to every decoder of the networking library's own
// messages and collections: none may read out of bounds, crash or loop without end.

#include "netcode/NetworkMessages.h"
#include "netcode/NetworkReader.h"
#include "netcode/SyncDictionary.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {

// A new reader starts at byte 0 for each message type. The read result is not checked, so Reset
// also has to cope with a message that was only partly filled.
template <class T>
void Decode(std::span<const std::uint8_t> bytes) {
    Netcode::NetworkReader reader(bytes);
    T message;
    message.Deserialize(reader);
    message.Reset();
}

void Primitives(std::span<const std::uint8_t> bytes) {
    Netcode::NetworkReader reader(bytes);
    std::vector<std::uint8_t> block;
    // ReadByte takes a byte on every turn, so the loop ends after at most as many turns as there
    // are bytes, even if the chosen read takes nothing.
    while (!reader.Failed() && reader.Remaining() > 0) {
        // The remainder picks the read: a byte of 11 gives 3 and reads a string, while 7 and 15
        // both reach the default case.
        switch (reader.ReadByte() % 8) {
        case 0:
            reader.ReadPackedUInt32();
            break;
        case 1:
            reader.ReadPackedUInt64();
            break;
        case 2:
            reader.ReadPackedInt32();
            break;
        case 3:
            reader.ReadString();
            break;
        case 4:
            // The block is kept between turns, so a later read starts with a buffer that still
            // holds an earlier result.
            reader.ReadBytesAndSize(block);
            break;
        case 5:
            reader.ReadVector3();
            break;
        case 6:
            reader.ReadQuaternion();
            break;
        default:
            reader.ReadDouble();
            break;
        }
    }
}

} // namespace

// No byte is set aside as a selector: each decoder sees the whole input, and a failure in one does
// not stop the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    Primitives(bytes);
    Decode<Netcode::SceneMessage>(bytes);
    Decode<Netcode::ReadyMessage>(bytes);
    Decode<Netcode::AddPlayerMessage>(bytes);
    Decode<Netcode::SpawnMessage>(bytes);
    Decode<Netcode::ObjectDestroyMessage>(bytes);
    Decode<Netcode::EntityStateMessage>(bytes);
    Decode<Netcode::CommandMessage>(bytes);
    Decode<Netcode::RpcMessage>(bytes);
    Decode<Netcode::NetworkPingMessage>(bytes);
    Decode<Netcode::NetworkPongMessage>(bytes);
    Decode<Netcode::DisconnectMessage>(bytes);
    {
        Netcode::SyncDictionary dictionary;
        Netcode::NetworkReader reader(bytes);
        dictionary.OnDeserializeAll(reader);
        // The delta continues on the same reader where the full state stopped, and is applied to
        // the entries that state left in the dictionary.
        dictionary.OnDeserializeDelta(reader);
    }
    return 0;
}

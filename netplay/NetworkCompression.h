#pragma once
// Writes and reads compressed floats: into a message writer, or into a byte buffer at a position.

#include "netcode/NetworkReader.h"
#include "netcode/NetworkWriter.h"
#include "netplay/CompressionSettings.h"

#include <cstdint>
#include <span>

namespace Vorn::Networking {

class NetworkCompression {
public:
    /// ToShort: 2 bytes; ToByte and ToByte254: 1 byte; None (or any other value): a 4-byte float.
    static void WriteCompressed(Netcode::NetworkWriter& writer, CompressionMethod method, float value,
                                float minRange, float maxRange);
    static void WriteCompressed(Netcode::NetworkWriter& writer, const CompressionSettings& sett, float value);
    /// The same encodings into `buffer` at `position`, which advances; the caller makes sure of the room.
    static void WriteCompressed(std::span<std::uint8_t> buffer, std::int32_t& position,
                                const CompressionSettings& sett, float value);

    static float ReadCompressedSingle(Netcode::NetworkReader& reader, CompressionMethod method,
                                      float minRange, float maxRange);
    static float ReadCompressedSingle(Netcode::NetworkReader& reader, const CompressionSettings& sett);

    /// Bytes one value takes with the method.
    static int EncodedSize(CompressionMethod method);
};

} // namespace Vorn::Networking

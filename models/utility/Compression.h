#pragma once

// Packs byte payloads, optionally behind a one-byte prefix naming the method (a CompressionType), so that
// the reader can undo it without being told. Envelope: byte 0 = the CompressionType, then the payload;
// no length field. Deflate payloads are raw deflate streams (RFC 1951: no zlib or gzip header, no checksum).
//
// Byte arrays are std::vector<std::uint8_t>; an absent array and an empty one are the same here. Where the
// envelope hands an array back "as it is", the result is a copy of the input.
// Failures (an inflate of data that is not a complete raw deflate stream) come back as a Result error of
// kind InvalidData; nothing is logged here.

#include "models/utility/CompressionType.h"
#include "models/utility/Result.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Lumio::Shared::Utility {

class Compression {
public:
    using Bytes = std::vector<std::uint8_t>;

    Compression() = delete;

    // Empty data: returned as it is, without prefix. None or Deflate: the prefixed envelope. Any other
    // type value: the data as it is.
    static Bytes Compress(std::span<const std::uint8_t> data, CompressionType type);

    // Without prefix the data as it is; with prefix the byte 0 followed by the data.
    static Bytes CompressNone(std::span<const std::uint8_t> data, bool writePrefix);

    // The byte 1 when the prefix is asked for, then the raw deflate stream of the bytes (default level).
    static Bytes CompressDeflate(std::span<const std::uint8_t> bytes, bool writePrefix);

    // Empty data: returned as it is. First byte 0: the rest. First byte 1: the rest inflated. Any other
    // first byte: the data as it is (an unknown prefix is not an error).
    static Lumio::Utility::Result<Bytes> Decompress(std::span<const std::uint8_t> data);

    // Without prefix the data as it is; with prefix the data after byte 0 (empty data stays empty).
    static Bytes DecompressNone(std::span<const std::uint8_t> data, bool readPrefix);

    // Inflates the data from byte 1 (with prefix) or byte 0. Fails when the stream is corrupt or ends
    // before its final block. Bytes after the end of the stream are ignored.
    static Lumio::Utility::Result<Bytes> DecompressDeflate(std::span<const std::uint8_t> data,
                                                           bool readPrefix);
    // The same, failing as soon as the output would pass `maxOutput` bytes: for input from outside, whose
    // stream could otherwise inflate without bound.
    static Lumio::Utility::Result<Bytes> DecompressDeflate(std::span<const std::uint8_t> data,
                                                           bool readPrefix, std::size_t maxOutput);

    // 0 for empty data, else the first byte.
    static std::uint8_t GetPrefix(std::span<const std::uint8_t> data);
};

} // namespace Lumio::Shared::Utility

#pragma once
// The grid resource's bytes: one MessagePack value, the record as a six-element array (spacing, points,
// normals, minPos, maxPos, tags), points and normals as raw little-endian float blocks in extension 31.
// Encodings of 1024 bytes or more are stored as an array led by extension 98 (the blocks' lengths)
// followed by one LZ4 block per length; readers also take the single-block extension 99 and plain
// encodings. Reading checks every length against the input and caps what blocks may inflate to; a
// failure says what was wrong and logs nothing. Any thread.

#include "models/utility/Result.h"
#include "paint/grid/PaintGridData.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Vorn::Gameplay::Painting {

class PaintGridDataCodec {
public:
    using Bytes = std::vector<std::uint8_t>;

    static constexpr std::int8_t VectorArrayType = 31;
    static constexpr std::int8_t BlockArrayType = 98;
    static constexpr std::int8_t SingleBlockType = 99;
    /// Encodings this long or longer are compressed.
    static constexpr std::size_t MinCompressionLength = 1024;
    /// The most a resource may inflate to: far above any arena's grids, far below what hurts a phone.
    static constexpr std::size_t MaxDecodedLength = 64u << 20;

    PaintGridDataCodec() = delete;

    /// The record's encoding, compressed in blocks of at most `blockLength` bytes when long enough.
    static Bytes Encode(const PaintGridData& data, std::size_t blockLength = 128u << 10);
    /// The uncompressed encoding alone.
    static Bytes EncodeRecord(const PaintGridData& data);
    static Lumio::Utility::Result<PaintGridData> Decode(std::span<const std::uint8_t> bytes);
};

} // namespace Vorn::Gameplay::Painting

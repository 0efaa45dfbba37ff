#pragma once

// LZ4 blocks (the block format, no frame header): compression at the default speed, and decompression to
// an exact size the caller knows from elsewhere. A block that does not decode to exactly that size fails
// with a Result error of kind InvalidData; nothing is logged here.

#include "models/utility/Result.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Lumio::Shared::Utility {

class Lz4Block {
public:
    using Bytes = std::vector<std::uint8_t>;

    Lz4Block() = delete;

    /// The largest input one block can hold (LZ4's own limit, just under 2 GB).
    static std::size_t MaxInputSize();

    static Bytes Compress(std::span<const std::uint8_t> data);
    /// Exactly `uncompressedSize` bytes, or an error; the size is the caller's to cap.
    static Lumio::Utility::Result<Bytes> Decompress(std::span<const std::uint8_t> block,
                                                    std::size_t uncompressedSize);
};

} // namespace Lumio::Shared::Utility

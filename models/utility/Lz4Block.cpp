#include "models/utility/Lz4Block.h"

#include <lz4.h>
#include <stdexcept>
#include <string>

namespace Lumio::Shared::Utility {

std::size_t Lz4Block::MaxInputSize() {
    return LZ4_MAX_INPUT_SIZE;
}

Lz4Block::Bytes Lz4Block::Compress(std::span<const std::uint8_t> data) {
    if (data.size() > MaxInputSize()) {
        throw std::length_error("an LZ4 block holds at most " + std::to_string(MaxInputSize()) + " bytes");
    }
    const int size = static_cast<int>(data.size());
    Bytes block(static_cast<std::size_t>(LZ4_compressBound(size)));
    const int written =
        LZ4_compress_default(reinterpret_cast<const char*>(data.data()),
                             reinterpret_cast<char*>(block.data()), size, static_cast<int>(block.size()));
    block.resize(static_cast<std::size_t>(written));
    return block;
}

Lumio::Utility::Result<Lz4Block::Bytes> Lz4Block::Decompress(std::span<const std::uint8_t> block,
                                                             std::size_t uncompressedSize) {
    if (uncompressedSize > MaxInputSize() ||
        block.size() > static_cast<std::size_t>(LZ4_compressBound(LZ4_MAX_INPUT_SIZE))) {
        return Lumio::Utility::Error{Lumio::Utility::ErrorKind::InvalidData, "block", "LZ4 block too large"};
    }
    Bytes output(uncompressedSize);
    const int read = LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()),
                                         reinterpret_cast<char*>(output.data()),
                                         static_cast<int>(block.size()), static_cast<int>(output.size()));
    if (read < 0 || static_cast<std::size_t>(read) != uncompressedSize) {
        return Lumio::Utility::Error{Lumio::Utility::ErrorKind::InvalidData, "block",
                                     "LZ4 block does not decode to " + std::to_string(uncompressedSize) +
                                         " bytes"};
    }
    return output;
}

} // namespace Lumio::Shared::Utility

#pragma once

#include <cstdint>

namespace Lumio::Shared::Utility {

// How a byte payload is packed; stored as one byte, also as the prefix of a compression envelope.
enum class CompressionType : std::uint8_t {
    None = 0,
    Deflate = 1,
};

} // namespace Lumio::Shared::Utility

#pragma once
// How a bounded float travels on the wire.

#include <cstdint>

namespace Vorn::Networking {

enum class CompressionMethod : std::uint8_t {
    /// A plain 4-byte float.
    None = 0,
    /// 16 bits over the range.
    ToShort = 1,
    /// 8 bits over 255 steps.
    ToByte = 2,
    /// 8 bits over 254 steps: 127 is the exact middle.
    ToByte254 = 3,
};

} // namespace Vorn::Networking

#pragma once

// The wire records keep byte arrays as std::byte; the serializer reads and writes std::uint8_t.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Lumio::Client {

inline std::vector<std::byte> ToByteArray(std::span<const std::uint8_t> bytes) {
    const auto* first = reinterpret_cast<const std::byte*>(bytes.data());
    return {first, first + bytes.size()};
}

inline std::span<const std::uint8_t> AsOctets(std::span<const std::byte> bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

} // namespace Lumio::Client

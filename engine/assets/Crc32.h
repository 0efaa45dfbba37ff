#pragma once
// CRC-32 (IEEE 802.3, as zip and PNG use it) of a byte block, to verify downloaded bundle files.
#include <cstddef>
#include <cstdint>

namespace Engine::Detail {

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size);

} // namespace Engine::Detail

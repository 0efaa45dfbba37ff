#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

// Internal: little-endian loads and stores on raw bytes; callers have checked the room.
namespace FastIO::LittleEndian {

template <class T>
inline void Put(uint8_t* out, T value) noexcept {
    static_assert(std::is_integral_v<T>);
    using U = std::make_unsigned_t<T>;
    auto bits = static_cast<U>(value);
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, &bits, sizeof(U));
    } else {
        for (size_t i = 0; i < sizeof(U); ++i) {
            out[i] = static_cast<uint8_t>(bits >> (8 * i));
        }
    }
}

template <class T>
inline T Get(const uint8_t* in) noexcept {
    static_assert(std::is_integral_v<T>);
    using U = std::make_unsigned_t<T>;
    U bits = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&bits, in, sizeof(U));
    } else {
        for (size_t i = 0; i < sizeof(U); ++i) {
            bits = static_cast<U>(bits | static_cast<U>(static_cast<U>(in[i]) << (8 * i)));
        }
    }
    return static_cast<T>(bits);
}

inline void PutFloat(uint8_t* out, float value) noexcept {
    Put(out, std::bit_cast<uint32_t>(value));
}
inline void PutDouble(uint8_t* out, double value) noexcept {
    Put(out, std::bit_cast<uint64_t>(value));
}

} // namespace FastIO::LittleEndian

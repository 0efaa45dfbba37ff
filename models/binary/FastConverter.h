#pragma once

#include "models/binary/Decimal.h"

#include <array>
#include <cstdint>
#include <span>

namespace FastIO {

// Scratch arrays and little-endian "put" functions. GetTemporarry fills the scratch array of the value's
// width and returns it; the next call of the same width overwrites it. Write puts a value into the
// caller's array at a position and advances the position; a position without the room fails
// (ArgumentOutOfRange "position") instead of writing past the array. Decimals use the word order
// lo, mid, hi, flags. Not for use from two threads at once.
class FastConverter {
public:
    const std::array<uint8_t, 2>& GetTemporarry(int16_t value) noexcept;
    const std::array<uint8_t, 2>& GetTemporarry(uint16_t value) noexcept;
    const std::array<uint8_t, 4>& GetTemporarry(int32_t value) noexcept;
    const std::array<uint8_t, 4>& GetTemporarry(uint32_t value) noexcept;
    const std::array<uint8_t, 8>& GetTemporarry(int64_t value) noexcept;
    const std::array<uint8_t, 8>& GetTemporarry(uint64_t value) noexcept;
    const std::array<uint8_t, 4>& GetTemporarry(float value) noexcept;
    const std::array<uint8_t, 8>& GetTemporarry(double value) noexcept;
    const std::array<uint8_t, 16>& GetTemporarry(const Decimal& value) noexcept;
    const std::array<uint8_t, 8>& GetTemporarry2(float x, float y) noexcept;
    const std::array<uint8_t, 12>& GetTemporarry3(float x, float y, float z) noexcept;
    const std::array<uint8_t, 16>& GetTemporarry4(float x, float y, float z, float w) noexcept;

    static std::span<uint8_t> Write(uint8_t value, std::span<uint8_t> array, int32_t& position);
    static std::span<uint8_t> Write(int16_t value, std::span<uint8_t> array, int32_t& position);
    static std::span<uint8_t> Write(uint16_t value, std::span<uint8_t> array, int32_t& position);
    static std::span<uint8_t> Write(int32_t value, std::span<uint8_t> array, int32_t& position);
    static std::span<uint8_t> Write(uint32_t value, std::span<uint8_t> array, int32_t& position);
    static std::span<uint8_t> Write(int64_t value, std::span<uint8_t> array, int32_t& position);
    static std::span<uint8_t> Write(uint64_t value, std::span<uint8_t> array, int32_t& position);
    static std::span<uint8_t> Write(float value, std::span<uint8_t> array, int32_t& position);
    static std::span<uint8_t> Write(double value, std::span<uint8_t> array, int32_t& position);
    static std::span<uint8_t> Write(const Decimal& value, std::span<uint8_t> array, int32_t& position);
    static std::span<uint8_t> Write2(float x, float y, std::span<uint8_t> array, int32_t& position);
    static std::span<uint8_t> Write3(float x, float y, float z, std::span<uint8_t> array, int32_t& position);
    static std::span<uint8_t> Write4(float x, float y, float z, float w, std::span<uint8_t> array,
                                     int32_t& position);

    // The same at offset 0.
    static std::span<uint8_t> Write(int32_t value, std::span<uint8_t> array);
    static std::span<uint8_t> Write(uint32_t value, std::span<uint8_t> array);
    static std::span<uint8_t> Write(int64_t value, std::span<uint8_t> array);
    static std::span<uint8_t> Write(uint64_t value, std::span<uint8_t> array);
    static std::span<uint8_t> Write(float value, std::span<uint8_t> array);
    static std::span<uint8_t> Write(double value, std::span<uint8_t> array);
    static std::span<uint8_t> Write(const Decimal& value, std::span<uint8_t> array);
    static std::span<uint8_t> Write2(float x, float y, std::span<uint8_t> array);
    static std::span<uint8_t> Write3(float x, float y, float z, std::span<uint8_t> array);
    static std::span<uint8_t> Write4(float x, float y, float z, float w, std::span<uint8_t> array);

private:
    std::array<uint8_t, 2> byte2{};
    std::array<uint8_t, 4> byte4{};
    std::array<uint8_t, 8> byte8{};
    std::array<uint8_t, 12> byte12{};
    std::array<uint8_t, 16> byte16{};
};

} // namespace FastIO

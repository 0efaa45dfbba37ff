#include "models/binary/FastConverter.h"

#include "models/binary/BinaryError.h"
#include "models/binary/LittleEndian.h"

namespace FastIO {

namespace LE = LittleEndian;

namespace {

// The room check every put goes through; returns where to write.
uint8_t* Claim(std::span<uint8_t> array, int32_t& position, int32_t width) {
    if (position < 0 || static_cast<int64_t>(array.size()) - position < width) {
        BinaryError::ThrowArgumentOutOfRange("position");
    }
    uint8_t* at = array.data() + position;
    position += width;
    return at;
}

void PutDecimal(uint8_t* out, const Decimal& value) noexcept {
    LE::Put(out, value.lo);
    LE::Put(out + 4, value.mid);
    LE::Put(out + 8, value.hi);
    LE::Put(out + 12, value.flags);
}

void PutFloats(uint8_t* out, std::initializer_list<float> values) noexcept {
    for (float value : values) {
        LE::PutFloat(out, value);
        out += 4;
    }
}

} // namespace

const std::array<uint8_t, 2>& FastConverter::GetTemporarry(int16_t value) noexcept {
    LE::Put(byte2.data(), value);
    return byte2;
}
const std::array<uint8_t, 2>& FastConverter::GetTemporarry(uint16_t value) noexcept {
    LE::Put(byte2.data(), value);
    return byte2;
}
const std::array<uint8_t, 4>& FastConverter::GetTemporarry(int32_t value) noexcept {
    LE::Put(byte4.data(), value);
    return byte4;
}
const std::array<uint8_t, 4>& FastConverter::GetTemporarry(uint32_t value) noexcept {
    LE::Put(byte4.data(), value);
    return byte4;
}
const std::array<uint8_t, 8>& FastConverter::GetTemporarry(int64_t value) noexcept {
    LE::Put(byte8.data(), value);
    return byte8;
}
const std::array<uint8_t, 8>& FastConverter::GetTemporarry(uint64_t value) noexcept {
    LE::Put(byte8.data(), value);
    return byte8;
}
const std::array<uint8_t, 4>& FastConverter::GetTemporarry(float value) noexcept {
    LE::PutFloat(byte4.data(), value);
    return byte4;
}
const std::array<uint8_t, 8>& FastConverter::GetTemporarry(double value) noexcept {
    LE::PutDouble(byte8.data(), value);
    return byte8;
}
const std::array<uint8_t, 16>& FastConverter::GetTemporarry(const Decimal& value) noexcept {
    PutDecimal(byte16.data(), value);
    return byte16;
}
const std::array<uint8_t, 8>& FastConverter::GetTemporarry2(float x, float y) noexcept {
    PutFloats(byte8.data(), {x, y});
    return byte8;
}
const std::array<uint8_t, 12>& FastConverter::GetTemporarry3(float x, float y, float z) noexcept {
    PutFloats(byte12.data(), {x, y, z});
    return byte12;
}
const std::array<uint8_t, 16>& FastConverter::GetTemporarry4(float x, float y, float z, float w) noexcept {
    PutFloats(byte16.data(), {x, y, z, w});
    return byte16;
}

std::span<uint8_t> FastConverter::Write(uint8_t value, std::span<uint8_t> array, int32_t& position) {
    *Claim(array, position, 1) = value;
    return array;
}
std::span<uint8_t> FastConverter::Write(int16_t value, std::span<uint8_t> array, int32_t& position) {
    LE::Put(Claim(array, position, 2), value);
    return array;
}
std::span<uint8_t> FastConverter::Write(uint16_t value, std::span<uint8_t> array, int32_t& position) {
    LE::Put(Claim(array, position, 2), value);
    return array;
}
std::span<uint8_t> FastConverter::Write(int32_t value, std::span<uint8_t> array, int32_t& position) {
    LE::Put(Claim(array, position, 4), value);
    return array;
}
std::span<uint8_t> FastConverter::Write(uint32_t value, std::span<uint8_t> array, int32_t& position) {
    LE::Put(Claim(array, position, 4), value);
    return array;
}
std::span<uint8_t> FastConverter::Write(int64_t value, std::span<uint8_t> array, int32_t& position) {
    LE::Put(Claim(array, position, 8), value);
    return array;
}
std::span<uint8_t> FastConverter::Write(uint64_t value, std::span<uint8_t> array, int32_t& position) {
    LE::Put(Claim(array, position, 8), value);
    return array;
}
std::span<uint8_t> FastConverter::Write(float value, std::span<uint8_t> array, int32_t& position) {
    LE::PutFloat(Claim(array, position, 4), value);
    return array;
}
std::span<uint8_t> FastConverter::Write(double value, std::span<uint8_t> array, int32_t& position) {
    LE::PutDouble(Claim(array, position, 8), value);
    return array;
}
std::span<uint8_t> FastConverter::Write(const Decimal& value, std::span<uint8_t> array, int32_t& position) {
    PutDecimal(Claim(array, position, 16), value);
    return array;
}
std::span<uint8_t> FastConverter::Write2(float x, float y, std::span<uint8_t> array, int32_t& position) {
    PutFloats(Claim(array, position, 8), {x, y});
    return array;
}
std::span<uint8_t> FastConverter::Write3(float x, float y, float z, std::span<uint8_t> array,
                                         int32_t& position) {
    PutFloats(Claim(array, position, 12), {x, y, z});
    return array;
}
std::span<uint8_t> FastConverter::Write4(float x, float y, float z, float w, std::span<uint8_t> array,
                                         int32_t& position) {
    PutFloats(Claim(array, position, 16), {x, y, z, w});
    return array;
}

std::span<uint8_t> FastConverter::Write(int32_t value, std::span<uint8_t> array) {
    int32_t position = 0;
    return Write(value, array, position);
}
std::span<uint8_t> FastConverter::Write(uint32_t value, std::span<uint8_t> array) {
    int32_t position = 0;
    return Write(value, array, position);
}
std::span<uint8_t> FastConverter::Write(int64_t value, std::span<uint8_t> array) {
    int32_t position = 0;
    return Write(value, array, position);
}
std::span<uint8_t> FastConverter::Write(uint64_t value, std::span<uint8_t> array) {
    int32_t position = 0;
    return Write(value, array, position);
}
std::span<uint8_t> FastConverter::Write(float value, std::span<uint8_t> array) {
    int32_t position = 0;
    return Write(value, array, position);
}
std::span<uint8_t> FastConverter::Write(double value, std::span<uint8_t> array) {
    int32_t position = 0;
    return Write(value, array, position);
}
std::span<uint8_t> FastConverter::Write(const Decimal& value, std::span<uint8_t> array) {
    int32_t position = 0;
    return Write(value, array, position);
}
std::span<uint8_t> FastConverter::Write2(float x, float y, std::span<uint8_t> array) {
    int32_t position = 0;
    return Write2(x, y, array, position);
}
std::span<uint8_t> FastConverter::Write3(float x, float y, float z, std::span<uint8_t> array) {
    int32_t position = 0;
    return Write3(x, y, z, array, position);
}
std::span<uint8_t> FastConverter::Write4(float x, float y, float z, float w, std::span<uint8_t> array) {
    int32_t position = 0;
    return Write4(x, y, z, w, array, position);
}

} // namespace FastIO

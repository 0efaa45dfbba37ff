#include "models/binary/FastBinaryWriter.h"

namespace FastIO {

namespace {

template <size_t N>
std::span<const uint8_t> Bytes(const std::array<uint8_t, N>& array) noexcept {
    return std::span<const uint8_t>(array.data(), N);
}

} // namespace

void FastBinaryWriter::Write(double value) {
    OutStream.Write(Bytes(fastConverter.GetTemporarry(value)));
}
void FastBinaryWriter::Write(const Decimal& value) {
    OutStream.Write(Bytes(fastConverter.GetTemporarry(value)));
}
void FastBinaryWriter::Write(int16_t value) {
    OutStream.Write(Bytes(fastConverter.GetTemporarry(value)));
}
void FastBinaryWriter::Write(uint16_t value) {
    OutStream.Write(Bytes(fastConverter.GetTemporarry(value)));
}
void FastBinaryWriter::Write(int32_t value) {
    OutStream.Write(Bytes(fastConverter.GetTemporarry(value)));
}
void FastBinaryWriter::Write(uint32_t value) {
    OutStream.Write(Bytes(fastConverter.GetTemporarry(value)));
}
void FastBinaryWriter::Write(int64_t value) {
    OutStream.Write(Bytes(fastConverter.GetTemporarry(value)));
}
void FastBinaryWriter::Write(uint64_t value) {
    OutStream.Write(Bytes(fastConverter.GetTemporarry(value)));
}
void FastBinaryWriter::Write(float value) {
    OutStream.Write(Bytes(fastConverter.GetTemporarry(value)));
}

void FastBinaryWriter::Write2(float x, float y) {
    OutStream.Write(Bytes(fastConverter.GetTemporarry2(x, y)));
}

void FastBinaryWriter::Write3(float x, float y, float z) {
    OutStream.Write(Bytes(fastConverter.GetTemporarry3(x, y, z)));
}

void FastBinaryWriter::Write4(float x, float y, float z, float w) {
    OutStream.Write(Bytes(fastConverter.GetTemporarry4(x, y, z, w)));
}

} // namespace FastIO

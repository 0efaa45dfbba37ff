#pragma once

#include "models/binary/BinaryWriter.h"
#include "models/binary/FastConverter.h"

namespace FastIO {

// The binary writer of the real-time messages: each number goes through the converter's reusable scratch
// array of its width and reaches the stream in one write, so writing allocates nothing.
class FastBinaryWriter : public BinaryWriter {
public:
    explicit FastBinaryWriter(Stream& output) : BinaryWriter(output) {}
    FastBinaryWriter(Stream& output, const TextEncoding& encoding, bool leaveOpen = false)
        : BinaryWriter(output, encoding, leaveOpen) {}

    using BinaryWriter::Write;
    void Write(double value) override;
    void Write(const Decimal& value) override;
    void Write(int16_t value) override;
    void Write(uint16_t value) override;
    void Write(int32_t value) override;
    void Write(uint32_t value) override;
    void Write(int64_t value) override;
    void Write(uint64_t value) override;
    void Write(float value) override;

    // 2, 3 or 4 floats (a vector) in one stream write.
    void Write2(float x, float y);
    void Write3(float x, float y, float z);
    void Write4(float x, float y, float z, float w);

private:
    FastConverter fastConverter;
};

} // namespace FastIO

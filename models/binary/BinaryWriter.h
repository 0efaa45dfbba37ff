#pragma once

#include "models/binary/Decimal.h"
#include "models/binary/Stream.h"
#include "models/binary/TextEncoder.h"
#include "models/binary/TextEncoding.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace FastIO {

// Writes numbers, texts and byte blocks to a stream in the library's little-endian encodings. Texts are
// a 7-bit encoded byte count and the bytes in the writer's codec (UTF-8 by default). The stream is the
// caller's; when the writer goes it flushes the stream, and closes it unless made with leaveOpen.
class BinaryWriter {
public:
    explicit BinaryWriter(Stream& output);
    BinaryWriter(Stream& output, const TextEncoding& encoding, bool leaveOpen = false);
    BinaryWriter(const BinaryWriter&) = delete;
    BinaryWriter& operator=(const BinaryWriter&) = delete;
    virtual ~BinaryWriter();

    Stream& BaseStream() const noexcept { return OutStream; }
    virtual void Flush();
    virtual int64_t Seek(int32_t offset, SeekOrigin origin);

    virtual void Write(bool value);
    virtual void Write(uint8_t value);
    virtual void Write(int8_t value);
    virtual void Write(std::span<const uint8_t> buffer);
    virtual void Write(std::span<const uint8_t> buffer, int32_t index, int32_t count);
    // A surrogate half fails: surrogates only go out in pairs, inside texts or character arrays.
    virtual void Write(char16_t ch);
    virtual void WriteChars(std::span<const char16_t> chars);
    virtual void Write(double value);
    virtual void Write(const Decimal& value);
    virtual void Write(int16_t value);
    virtual void Write(uint16_t value);
    virtual void Write(int32_t value);
    virtual void Write(uint32_t value);
    virtual void Write(int64_t value);
    virtual void Write(uint64_t value);
    virtual void Write(float value);
    virtual void Write(std::u16string_view value);
    void Write(const char16_t* value) { Write(std::u16string_view(value)); }
    // Other pointers would silently become a boolean.
    void Write(const void*) = delete;

    // The 32-bit value taken as unsigned, 7 bits a byte, lowest group first.
    void Write7BitEncodedInt(int32_t value);

protected:
    Stream& OutStream;

private:
    const TextEncoding& m_encoding;
    TextEncoder m_encoder;
    bool m_leaveOpen;
    int32_t m_maxChars;
    // Scratch, written before every use; left uninitialised so making a reader or writer stays cheap.
    std::array<uint8_t, 16> m_buffer;
    std::array<uint8_t, 256> m_largeByteBuffer;
};

} // namespace FastIO

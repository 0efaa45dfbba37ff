#pragma once

#include "models/binary/BinaryError.h"
#include "models/binary/Decimal.h"
#include "models/binary/RentedArray.h"
#include "models/binary/TextDecoder.h"
#include "models/binary/TextEncoder.h"
#include "models/binary/TextEncoding.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace FastIO {

// A self-contained readable and writable byte buffer with a position, over a pooled array, in the same
// encodings as the stream writer and reader (UTF-8 texts) except decimals, which it keeps as two 64-bit
// words (lo|mid, then flags|hi). Every read checks the bytes left before it moves the position, so a
// failed number read leaves the position where it was; reading past the end fails with the
// "NetworkReader:..." texts or "End of buffer". Writes grow Count as needed.
//
// Ownership: the default constructor rents its array; the array constructor adopts the caller's without
// copying. Either way the array goes back to the pool only through Buffer().Destroy(), by whoever ends up
// owning it. Not for use from two threads at once.
class FastBinaryBuffer {
public:
    static constexpr int32_t LargeByteBufferSize = 256;
    static constexpr int32_t MaxCharBytesSize = 128;

    FastBinaryBuffer();
    explicit FastBinaryBuffer(RentedArray buffer);
    FastBinaryBuffer(const FastBinaryBuffer&) = delete;
    FastBinaryBuffer& operator=(const FastBinaryBuffer&) = delete;
    virtual ~FastBinaryBuffer() = default;

    RentedArray& Buffer() noexcept { return m_Buffer; }
    const RentedArray& Buffer() const noexcept { return m_Buffer; }

    int32_t Position() const noexcept { return m_Position; }
    // Below 0 or above Count fails (ArgumentOutOfRange "value").
    void SetPosition(int32_t value);
    int32_t Count() const noexcept { return m_Buffer.Count(); }
    // Below 0 fails; growing keeps the bytes, shrinking drops the tail and pulls the position back.
    void SetCount(int32_t value);

    // "FastBuf sz:{Count} pos:{Position}"
    virtual std::string ToString() const;
    virtual bool ReadBoolean();
    virtual int8_t ReadSByte();
    // One character, fed byte by byte to the decoder; on failure the position goes back to where it was.
    virtual char16_t ReadChar();
    virtual int16_t ReadInt16();
    virtual uint16_t ReadUInt16();
    virtual int32_t ReadInt32();
    virtual uint32_t ReadUInt32();
    virtual int64_t ReadInt64();
    virtual uint64_t ReadUInt64();
    virtual float ReadSingle();
    virtual double ReadDouble();
    virtual Decimal ReadDecimal();
    // A 7-bit byte length and UTF-8 bytes; a text that runs out part-way has consumed its length and the
    // chunks before the failing one.
    virtual std::u16string ReadString();
    virtual void Write(bool value);

    uint8_t ReadByte() {
        if (m_Position >= m_Buffer.Count()) {
            ThrowReadByteOutOfRange();
        }
        return m_Buffer.Buffer().Data()[m_Position++];
    }
    void ReadBytes(std::span<uint8_t> destination, int32_t count);
    void ReadBytes(std::span<uint8_t> destination, int32_t index, int32_t count);
    int32_t Read() { return ReadChar(); }
    // ReadString into the caller's string, reusing its storage.
    void ReadString(std::u16string& result);
    int32_t Read7BitEncodedInt();

    // Count below 0 fails; grows Count to Position + count when that is further.
    void WriteCheckForSpace(int32_t count) { Claim(count); }
    void Write(uint8_t value) { *Claim(1) = value; }
    void Write(int8_t value) { *Claim(1) = static_cast<uint8_t>(value); }
    void Write(int16_t value);
    void Write(uint16_t value);
    void Write(int32_t value);
    void Write(uint32_t value);
    void Write(int64_t value);
    void Write(uint64_t value);
    void Write(float value);
    void Write(double value);
    void Write(const Decimal& value);
    void Write2(int16_t a, int16_t b);
    void Write3(int16_t a, int16_t b, int16_t c);
    void Write4(int16_t a, int16_t b, int16_t c, int16_t d);
    void Write2(int32_t a, int32_t b);
    void Write3(int32_t a, int32_t b, int32_t c);
    void Write4(int32_t a, int32_t b, int32_t c, int32_t d);
    void Write2(float x, float y);
    void Write3(float x, float y, float z);
    void Write4(float x, float y, float z, float w);
    void WriteByte2(uint8_t b0, uint8_t b1);
    void WriteByte4(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);
    void WriteByte6(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4, uint8_t b5);
    void WriteByte8(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4, uint8_t b5, uint8_t b6,
                    uint8_t b7);
    void WriteByte12(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4, uint8_t b5, uint8_t b6,
                     uint8_t b7, uint8_t b8, uint8_t b9, uint8_t b10, uint8_t b11);
    void WriteByte16(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4, uint8_t b5, uint8_t b6,
                     uint8_t b7, uint8_t b8, uint8_t b9, uint8_t b10, uint8_t b11, uint8_t b12, uint8_t b13,
                     uint8_t b14, uint8_t b15);
    void Write(std::span<const uint8_t> bytes);
    void Write(std::span<const uint8_t> bytes, int32_t count);
    // The first count bytes at targetOffset whatever the position; Count grows to at least offset + count
    // (bytes skipped over are unspecified) and the position moves there when that is further.
    void WriteAt(std::span<const uint8_t> bytes, int32_t targetOffset, int32_t count);
    // A surrogate half fails (Argument "ch", "SurrogatesNotAllowedAsSingleChar").
    void Write(char16_t ch);
    void Write(std::u16string_view value);
    void Write(const char16_t* value) { Write(std::u16string_view(value)); }
    // Other pointers would silently become a boolean.
    void Write(const void*) = delete;
    void Write7BitEncodedInt(int32_t value);

private:
    // Room for count bytes at the position: returns where to write and advances.
    uint8_t* Claim(int32_t count) {
        if (count < 0) {
            BinaryError::ThrowArgumentOutOfRange("count", "Must be non negative value");
        }
        int64_t end = int64_t{m_Position} + count;
        if (end > m_Buffer.Count()) {
            GrowTo(end);
        }
        uint8_t* at = m_Buffer.Buffer().Data() + m_Position;
        m_Position = static_cast<int32_t>(end);
        return at;
    }
    // The next numBytes for a number read: checked, then consumed.
    const uint8_t* FillBuffer(int32_t numBytes);
    void GrowTo(int64_t end);
    [[noreturn]] void ThrowReadByteOutOfRange() const;
    [[noreturn]] void ThrowReadBytesOutOfRange(int32_t count) const;
    int32_t ReadStringLength();
    std::span<const uint8_t> ReadChunk(int32_t count);

    RentedArray m_Buffer;
    int32_t m_Position = 0;
    TextEncoder _encoder{TextEncoding::UTF8()};
    TextDecoder _decoder{TextEncoding::UTF8()};
    int32_t _maxChars = LargeByteBufferSize / TextEncoding::UTF8().GetMaxByteCount(1);
    // Scratch, written before every use; left uninitialised so making a buffer stays cheap.
    std::array<uint8_t, LargeByteBufferSize> _largeByteBuffer;
    std::array<char16_t, MaxCharBytesSize + 1> m_charBuffer;
};

} // namespace FastIO

#pragma once

#include "models/binary/Decimal.h"
#include "models/binary/Stream.h"
#include "models/binary/TextDecoder.h"
#include "models/binary/TextEncoding.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace FastIO {

// Reads the library's little-endian encodings from a stream. Running out of bytes fails with EndOfStream;
// on a stream that can seek, a failed number read puts the position back where the read began. The
// stream is the caller's; when the reader goes it closes the stream unless made with leaveOpen.
class BinaryReader {
public:
    explicit BinaryReader(Stream& input);
    BinaryReader(Stream& input, const TextEncoding& encoding, bool leaveOpen = false);
    BinaryReader(const BinaryReader&) = delete;
    BinaryReader& operator=(const BinaryReader&) = delete;
    virtual ~BinaryReader();

    Stream& BaseStream() const noexcept { return m_stream; }

    // The next character, or -1 at the end of the stream.
    virtual int32_t Read();
    // Up to buffer.size() bytes; how many arrived (0 at the end).
    virtual int32_t Read(std::span<uint8_t> buffer);
    virtual bool ReadBoolean();
    virtual uint8_t ReadByte();
    virtual int8_t ReadSByte();
    // One character; beyond the basic plane (a surrogate pair) it fails and the position goes back.
    virtual char16_t ReadChar();
    virtual int16_t ReadInt16();
    virtual uint16_t ReadUInt16();
    virtual int32_t ReadInt32();
    virtual uint32_t ReadUInt32();
    virtual int64_t ReadInt64();
    virtual uint64_t ReadUInt64();
    virtual float ReadSingle();
    virtual double ReadDouble();
    // Four words lo, mid, hi, flags; flags that no decimal has fail with IO "Arg_DecBitCtor".
    virtual Decimal ReadDecimal();
    virtual std::u16string ReadString();
    // The same into the caller's string, reusing its storage (no allocation once it is large enough).
    void ReadString(std::u16string& result);
    // Up to count bytes (fewer at the end of the stream).
    virtual std::vector<uint8_t> ReadBytes(int32_t count);
    int32_t Read7BitEncodedInt();

protected:
    // Reads exactly numBytes into the scratch buffer or fails with EndOfStream.
    const uint8_t* FillBuffer(int32_t numBytes);
    // How many bytes are known to be left, capped at `limit` (the limit itself when the stream cannot tell).
    int32_t AvailableUpTo(int32_t limit) const;

    Stream& m_stream;

private:
    int32_t ReadStringLength();

    TextDecoder m_decoder;
    bool m_leaveOpen;
    bool m_2BytesPerChar;
    // Scratch, written before every use; left uninitialised so making a reader or writer stays cheap.
    std::array<uint8_t, 16> m_buffer;
    std::array<uint8_t, 128> m_charBytes;
    std::array<char16_t, 129> m_charBuffer;
};

} // namespace FastIO

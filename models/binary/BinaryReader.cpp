#include "models/binary/BinaryReader.h"

#include "models/binary/BinaryError.h"
#include "models/binary/FloatConversion.h"
#include "models/binary/LittleEndian.h"
#include "models/binary/StringBuilderPool.h"
#include "models/binary/TextChunks.h"

#include <algorithm>

namespace FastIO {

namespace LE = LittleEndian;

namespace {

[[noreturn]] void EndOfStream() {
    throw BinaryError(ErrorKind::EndOfStream, {});
}

constexpr int32_t UnknownLengthChunk = 64 * 1024;

} // namespace

BinaryReader::BinaryReader(Stream& input) : BinaryReader(input, TextEncoding::UTF8(), false) {}

BinaryReader::BinaryReader(Stream& input, const TextEncoding& encoding, bool leaveOpen)
    : m_stream(input), m_decoder(encoding), m_leaveOpen(leaveOpen),
      m_2BytesPerChar(encoding.Is2BytesPerChar()) {
    if (!input.CanRead()) {
        BinaryError::ThrowArgument("input", "Stream was not readable.");
    }
}

BinaryReader::~BinaryReader() {
    try {
        if (!m_leaveOpen) {
            m_stream.Close();
        }
    } catch (...) {
    }
}

const uint8_t* BinaryReader::FillBuffer(int32_t numBytes) {
    int32_t got = 0;
    while (got < numBytes) {
        int32_t n =
            m_stream.Read(std::span<uint8_t>(m_buffer.data() + got, static_cast<size_t>(numBytes - got)));
        if (n == 0) {
            if (got > 0 && m_stream.CanSeek()) {
                m_stream.Seek(-got, SeekOrigin::Current);
            }
            EndOfStream();
        }
        got += n;
    }
    return m_buffer.data();
}

int32_t BinaryReader::AvailableUpTo(int32_t limit) const {
    if (!m_stream.CanSeek()) {
        return std::min(limit, UnknownLengthChunk);
    }
    int64_t left = m_stream.Length() - m_stream.Position();
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, limit));
}

int32_t BinaryReader::Read() {
    int64_t start = m_stream.CanSeek() ? m_stream.Position() : -1;
    auto rewind = [&] {
        m_decoder.Reset();
        if (start >= 0) {
            m_stream.SetPosition(start);
        }
    };
    try {
        bool consumed = false;
        for (;;) {
            uint8_t bytes[2];
            int32_t need = m_2BytesPerChar ? 2 : 1;
            int32_t got = 0;
            while (got < need) {
                int32_t b = m_stream.ReadByte();
                if (b < 0) {
                    break;
                }
                bytes[got++] = static_cast<uint8_t>(b);
            }
            if (got < need) {
                // The end, or a character cut off by it: nothing to return.
                if (consumed || got > 0) {
                    rewind();
                }
                return -1;
            }
            consumed = true;
            char16_t single = 0;
            int32_t n = m_decoder.GetChars(std::span<const uint8_t>(bytes, static_cast<size_t>(got)),
                                           std::span<char16_t>(&single, 1), false);
            if (n == 1) {
                return single;
            }
        }
    } catch (...) {
        rewind();
        throw;
    }
}

int32_t BinaryReader::Read(std::span<uint8_t> buffer) {
    return m_stream.Read(buffer);
}

bool BinaryReader::ReadBoolean() {
    return ReadByte() != 0;
}

uint8_t BinaryReader::ReadByte() {
    int32_t b = m_stream.ReadByte();
    if (b < 0) {
        EndOfStream();
    }
    return static_cast<uint8_t>(b);
}

int8_t BinaryReader::ReadSByte() {
    return static_cast<int8_t>(ReadByte());
}

char16_t BinaryReader::ReadChar() {
    int32_t value = Read();
    if (value < 0) {
        EndOfStream();
    }
    return static_cast<char16_t>(value);
}

int16_t BinaryReader::ReadInt16() {
    return LE::Get<int16_t>(FillBuffer(2));
}
uint16_t BinaryReader::ReadUInt16() {
    return LE::Get<uint16_t>(FillBuffer(2));
}
int32_t BinaryReader::ReadInt32() {
    return LE::Get<int32_t>(FillBuffer(4));
}
uint32_t BinaryReader::ReadUInt32() {
    return LE::Get<uint32_t>(FillBuffer(4));
}
int64_t BinaryReader::ReadInt64() {
    return LE::Get<int64_t>(FillBuffer(8));
}
uint64_t BinaryReader::ReadUInt64() {
    return LE::Get<uint64_t>(FillBuffer(8));
}
float BinaryReader::ReadSingle() {
    return FloatConversion::ToSingle(LE::Get<uint32_t>(FillBuffer(4)));
}
double BinaryReader::ReadDouble() {
    return FloatConversion::ToDouble(LE::Get<uint64_t>(FillBuffer(8)));
}

Decimal BinaryReader::ReadDecimal() {
    const uint8_t* bytes = FillBuffer(16);
    Decimal value{LE::Get<uint32_t>(bytes), LE::Get<uint32_t>(bytes + 4), LE::Get<uint32_t>(bytes + 8),
                  LE::Get<uint32_t>(bytes + 12)};
    if (!value.IsValid()) {
        throw BinaryError(ErrorKind::IO, "Arg_DecBitCtor");
    }
    return value;
}

int32_t BinaryReader::ReadStringLength() {
    int32_t length = Read7BitEncodedInt();
    if (length < 0) {
        throw BinaryError(ErrorKind::IO, "IO.IO_InvalidStringLen_Len");
    }
    return length;
}

std::u16string BinaryReader::ReadString() {
    int32_t length = ReadStringLength();
    if (length == 0) {
        return {};
    }
    auto readChunk = [this](int32_t want) {
        int32_t n = m_stream.Read(std::span<uint8_t>(m_charBytes.data(), static_cast<size_t>(want)));
        if (n == 0) {
            EndOfStream();
        }
        return std::span<const uint8_t>(m_charBytes.data(), static_cast<size_t>(n));
    };
    return TextChunks::DecodeToString(
        m_decoder, length, std::min(length, StringBuilderPool::MAX_BUILDER_SIZE), m_charBuffer, readChunk);
}

void BinaryReader::ReadString(std::u16string& result) {
    int32_t length = ReadStringLength();
    if (length == 0) {
        result.clear();
        return;
    }
    auto readChunk = [this](int32_t want) {
        int32_t n = m_stream.Read(std::span<uint8_t>(m_charBytes.data(), static_cast<size_t>(want)));
        if (n == 0) {
            EndOfStream();
        }
        return std::span<const uint8_t>(m_charBytes.data(), static_cast<size_t>(n));
    };
    TextChunks::DecodeInto(m_decoder, length, m_charBuffer, readChunk, result);
}

std::vector<uint8_t> BinaryReader::ReadBytes(int32_t count) {
    if (count < 0) {
        BinaryError::ThrowArgumentOutOfRange("count", "NeedNonNegNum");
    }
    // Sized by what the stream holds, not by the count alone, so a bogus count cannot force a huge array.
    std::vector<uint8_t> result(static_cast<size_t>(AvailableUpTo(count)));
    size_t got = 0;
    while (got < static_cast<size_t>(count)) {
        if (got == result.size()) {
            result.resize(std::min<size_t>(static_cast<size_t>(count), std::max<size_t>(got * 2, 256)));
        }
        int32_t n = m_stream.Read(std::span<uint8_t>(result.data() + got, result.size() - got));
        if (n == 0) {
            break;
        }
        got += static_cast<size_t>(n);
    }
    result.resize(got);
    return result;
}

int32_t BinaryReader::Read7BitEncodedInt() {
    uint32_t result = 0;
    for (int shift = 0;; shift += 7) {
        if (shift == 35) {
            throw BinaryError(ErrorKind::Format, "Format_Bad7BitInt32");
        }
        uint8_t b = ReadByte();
        result |= static_cast<uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) {
            return static_cast<int32_t>(result);
        }
    }
}

} // namespace FastIO

#include "models/binary/BinaryWriter.h"

#include "models/binary/BinaryError.h"
#include "models/binary/LittleEndian.h"
#include "models/binary/Surrogates.h"
#include "models/binary/TextChunks.h"

namespace FastIO {

namespace LE = LittleEndian;

BinaryWriter::BinaryWriter(Stream& output) : BinaryWriter(output, TextEncoding::UTF8(), false) {}

BinaryWriter::BinaryWriter(Stream& output, const TextEncoding& encoding, bool leaveOpen)
    : OutStream(output), m_encoding(encoding), m_encoder(encoding), m_leaveOpen(leaveOpen),
      m_maxChars(TextChunks::LargeByteBufferSize / encoding.GetMaxByteCount(1)) {
    if (!output.CanWrite()) {
        BinaryError::ThrowArgument("output", "Stream was not writable.");
    }
}

BinaryWriter::~BinaryWriter() {
    // Nothing may escape a destructor; a stream that fails to flush or close has nothing more to say.
    try {
        if (m_leaveOpen) {
            OutStream.Flush();
        } else {
            OutStream.Close();
        }
    } catch (...) {
    }
}

void BinaryWriter::Flush() {
    OutStream.Flush();
}

int64_t BinaryWriter::Seek(int32_t offset, SeekOrigin origin) {
    return OutStream.Seek(offset, origin);
}

void BinaryWriter::Write(bool value) {
    OutStream.WriteByte(value ? 1 : 0);
}
void BinaryWriter::Write(uint8_t value) {
    OutStream.WriteByte(value);
}
void BinaryWriter::Write(int8_t value) {
    OutStream.WriteByte(static_cast<uint8_t>(value));
}
void BinaryWriter::Write(std::span<const uint8_t> buffer) {
    OutStream.Write(buffer);
}

void BinaryWriter::Write(std::span<const uint8_t> buffer, int32_t index, int32_t count) {
    if (index < 0) {
        BinaryError::ThrowArgumentOutOfRange("index", "NeedNonNegNum");
    }
    if (count < 0) {
        BinaryError::ThrowArgumentOutOfRange("count", "NeedNonNegNum");
    }
    if (static_cast<int64_t>(buffer.size()) - index < count) {
        BinaryError::ThrowArgument("buffer", "InvalidOffLen");
    }
    OutStream.Write(buffer.subspan(static_cast<size_t>(index), static_cast<size_t>(count)));
}

void BinaryWriter::Write(char16_t ch) {
    if (Surrogates::IsSurrogate(ch)) {
        BinaryError::ThrowArgument("ch", "SurrogatesNotAllowedAsSingleChar");
    }
    int32_t n = m_encoding.GetBytes(std::u16string_view(&ch, 1), m_buffer);
    OutStream.Write(std::span<const uint8_t>(m_buffer.data(), static_cast<size_t>(n)));
}

void BinaryWriter::WriteChars(std::span<const char16_t> chars) {
    std::u16string_view text(chars.data(), chars.size());
    int32_t byteCount = m_encoding.GetByteCount(text); // fails on a lone surrogate before anything is written
    TextChunks::Encode(m_encoding, m_encoder, text, byteCount, m_largeByteBuffer, m_maxChars,
                       [this](std::span<const uint8_t> bytes) { OutStream.Write(bytes); });
}

void BinaryWriter::Write(double value) {
    LE::PutDouble(m_buffer.data(), value);
    OutStream.Write(std::span<const uint8_t>(m_buffer.data(), 8));
}

void BinaryWriter::Write(const Decimal& value) {
    LE::Put(m_buffer.data(), value.lo);
    LE::Put(m_buffer.data() + 4, value.mid);
    LE::Put(m_buffer.data() + 8, value.hi);
    LE::Put(m_buffer.data() + 12, value.flags);
    OutStream.Write(std::span<const uint8_t>(m_buffer.data(), 16));
}

void BinaryWriter::Write(int16_t value) {
    LE::Put(m_buffer.data(), value);
    OutStream.Write(std::span<const uint8_t>(m_buffer.data(), 2));
}

void BinaryWriter::Write(uint16_t value) {
    LE::Put(m_buffer.data(), value);
    OutStream.Write(std::span<const uint8_t>(m_buffer.data(), 2));
}

void BinaryWriter::Write(int32_t value) {
    LE::Put(m_buffer.data(), value);
    OutStream.Write(std::span<const uint8_t>(m_buffer.data(), 4));
}

void BinaryWriter::Write(uint32_t value) {
    LE::Put(m_buffer.data(), value);
    OutStream.Write(std::span<const uint8_t>(m_buffer.data(), 4));
}

void BinaryWriter::Write(int64_t value) {
    LE::Put(m_buffer.data(), value);
    OutStream.Write(std::span<const uint8_t>(m_buffer.data(), 8));
}

void BinaryWriter::Write(uint64_t value) {
    LE::Put(m_buffer.data(), value);
    OutStream.Write(std::span<const uint8_t>(m_buffer.data(), 8));
}

void BinaryWriter::Write(float value) {
    LE::PutFloat(m_buffer.data(), value);
    OutStream.Write(std::span<const uint8_t>(m_buffer.data(), 4));
}

void BinaryWriter::Write(std::u16string_view value) {
    int32_t byteCount =
        m_encoding.GetByteCount(value); // fails on a lone surrogate before anything is written
    Write7BitEncodedInt(byteCount);
    TextChunks::Encode(m_encoding, m_encoder, value, byteCount, m_largeByteBuffer, m_maxChars,
                       [this](std::span<const uint8_t> bytes) { OutStream.Write(bytes); });
}

void BinaryWriter::Write7BitEncodedInt(int32_t value) {
    auto v = static_cast<uint32_t>(value);
    int32_t n = 0;
    while (v >= 0x80) {
        m_buffer[static_cast<size_t>(n++)] = static_cast<uint8_t>(v | 0x80);
        v >>= 7;
    }
    m_buffer[static_cast<size_t>(n++)] = static_cast<uint8_t>(v);
    OutStream.Write(std::span<const uint8_t>(m_buffer.data(), static_cast<size_t>(n)));
}

} // namespace FastIO

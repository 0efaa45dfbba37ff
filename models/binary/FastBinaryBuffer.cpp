#include "models/binary/FastBinaryBuffer.h"

#include "models/binary/FloatConversion.h"
#include "models/binary/LittleEndian.h"
#include "models/binary/TextChunks.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace FastIO {

namespace LE = LittleEndian;

namespace {

constexpr int32_t DefaultCapacity = 64;
constexpr int32_t PrimitiveBufferSize = 16;

} // namespace

FastBinaryBuffer::FastBinaryBuffer() : FastBinaryBuffer(RentedArray(DefaultCapacity)) {}

FastBinaryBuffer::FastBinaryBuffer(RentedArray buffer) : m_Buffer(std::move(buffer)) {}

void FastBinaryBuffer::SetPosition(int32_t value) {
    if (value < 0 || value > Count()) {
        BinaryError::ThrowArgumentOutOfRange("value");
    }
    m_Position = value;
}

void FastBinaryBuffer::SetCount(int32_t value) {
    if (value < 0) {
        BinaryError::ThrowArgumentOutOfRange("value");
    }
    m_Buffer.SetCount(value);
    m_Position = std::min(m_Position, value);
}

void FastBinaryBuffer::GrowTo(int64_t end) {
    if (end > std::numeric_limits<int32_t>::max()) {
        BinaryError::ThrowArgumentOutOfRange("count", "Must be non negative value");
    }
    m_Buffer.SetCount(static_cast<int32_t>(end));
}

std::string FastBinaryBuffer::ToString() const {
    return "FastBuf sz:" + std::to_string(Count()) + " pos:" + std::to_string(m_Position);
}

void FastBinaryBuffer::ThrowReadByteOutOfRange() const {
    BinaryError::ThrowIndexOutOfRange("NetworkReader:ReadByte out of range:" + ToString());
}

void FastBinaryBuffer::ThrowReadBytesOutOfRange(int32_t count) const {
    BinaryError::ThrowIndexOutOfRange("NetworkReader:ReadBytes out of range: (" + std::to_string(count) +
                                      ") " + ToString());
}

// ---- reads ----

const uint8_t* FastBinaryBuffer::FillBuffer(int32_t numBytes) {
    if (numBytes < 0 || numBytes > PrimitiveBufferSize) {
        BinaryError::ThrowArgumentOutOfRange("numBytes", "BinaryReaderFillBuffer");
    }
    if (Count() - m_Position < numBytes) {
        BinaryError::ThrowArgumentOutOfRange("numBytes", "End of buffer");
    }
    const uint8_t* at = m_Buffer.Buffer().Data() + m_Position;
    m_Position += numBytes;
    return at;
}

bool FastBinaryBuffer::ReadBoolean() {
    return *FillBuffer(1) != 0;
}
int8_t FastBinaryBuffer::ReadSByte() {
    return static_cast<int8_t>(*FillBuffer(1));
}
int16_t FastBinaryBuffer::ReadInt16() {
    return LE::Get<int16_t>(FillBuffer(2));
}
uint16_t FastBinaryBuffer::ReadUInt16() {
    return LE::Get<uint16_t>(FillBuffer(2));
}
int32_t FastBinaryBuffer::ReadInt32() {
    return LE::Get<int32_t>(FillBuffer(4));
}
uint32_t FastBinaryBuffer::ReadUInt32() {
    return LE::Get<uint32_t>(FillBuffer(4));
}
int64_t FastBinaryBuffer::ReadInt64() {
    return LE::Get<int64_t>(FillBuffer(8));
}
uint64_t FastBinaryBuffer::ReadUInt64() {
    return LE::Get<uint64_t>(FillBuffer(8));
}
float FastBinaryBuffer::ReadSingle() {
    return FloatConversion::ToSingle(LE::Get<uint32_t>(FillBuffer(4)));
}
double FastBinaryBuffer::ReadDouble() {
    return FloatConversion::ToDouble(LE::Get<uint64_t>(FillBuffer(8)));
}

Decimal FastBinaryBuffer::ReadDecimal() {
    // Both words are checked before either is taken, so a short buffer keeps its position.
    const uint8_t* bytes = FillBuffer(16);
    return FloatConversion::ToDecimal(LE::Get<uint64_t>(bytes), LE::Get<uint64_t>(bytes + 8));
}

char16_t FastBinaryBuffer::ReadChar() {
    int32_t start = m_Position;
    try {
        for (;;) {
            uint8_t b = ReadByte();
            char16_t single = 0;
            if (_decoder.GetChars(std::span<const uint8_t>(&b, 1), std::span<char16_t>(&single, 1), false) ==
                1) {
                return single;
            }
        }
    } catch (...) {
        _decoder.Reset();
        m_Position = start;
        throw;
    }
}

void FastBinaryBuffer::ReadBytes(std::span<uint8_t> destination, int32_t count) {
    if (count < 0 || count > Count() - m_Position || static_cast<size_t>(count) > destination.size()) {
        ThrowReadBytesOutOfRange(count);
    }
    std::copy_n(m_Buffer.Buffer().Data() + m_Position, count, destination.data());
    m_Position += count;
}

void FastBinaryBuffer::ReadBytes(std::span<uint8_t> destination, int32_t index, int32_t count) {
    // The index is into the destination, so it is checked against the destination.
    if (index < 0 || static_cast<size_t>(index) > destination.size()) {
        BinaryError::ThrowIndexOutOfRange("NetworkReader:ReadBytes Index out of range: (" +
                                          std::to_string(index) + ") " + ToString());
    }
    if (count < 0 || count > Count() - m_Position ||
        static_cast<size_t>(count) > destination.size() - index) {
        BinaryError::ThrowIndexOutOfRange("NetworkReader:ReadBytes Count out of range: (" +
                                          std::to_string(count) + ") " + ToString());
    }
    std::copy_n(m_Buffer.Buffer().Data() + m_Position, count, destination.data() + index);
    m_Position += count;
}

int32_t FastBinaryBuffer::Read7BitEncodedInt() {
    uint32_t result = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        uint8_t b = ReadByte();
        result |= static_cast<uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) {
            return static_cast<int32_t>(result);
        }
    }
    throw BinaryError(ErrorKind::Format, "Format_Bad7BitInt32");
}

int32_t FastBinaryBuffer::ReadStringLength() {
    int32_t length = Read7BitEncodedInt();
    if (length < 0) {
        throw BinaryError(ErrorKind::IO, "IO.IO_InvalidStringLen_Len");
    }
    return length;
}

std::span<const uint8_t> FastBinaryBuffer::ReadChunk(int32_t count) {
    if (count > Count() - m_Position) {
        ThrowReadBytesOutOfRange(count);
    }
    std::span<const uint8_t> chunk(m_Buffer.Buffer().Data() + m_Position, static_cast<size_t>(count));
    m_Position += count;
    return chunk;
}

std::u16string FastBinaryBuffer::ReadString() {
    int32_t length = ReadStringLength();
    if (length == 0) {
        return {};
    }
    // The builder is sized by the bytes actually present, so a forged length cannot force a huge reserve.
    int32_t capacity = std::min(length, Count() - m_Position);
    return TextChunks::DecodeToString(_decoder, length, capacity, m_charBuffer,
                                      [this](int32_t want) { return ReadChunk(want); });
}

void FastBinaryBuffer::ReadString(std::u16string& result) {
    int32_t length = ReadStringLength();
    if (length == 0) {
        result.clear();
        return;
    }
    TextChunks::DecodeInto(
        _decoder, length, m_charBuffer, [this](int32_t want) { return ReadChunk(want); }, result);
}

// ---- writes ----

void FastBinaryBuffer::Write(bool value) {
    *Claim(1) = value ? 1 : 0;
}
void FastBinaryBuffer::Write(int16_t value) {
    LE::Put(Claim(2), value);
}
void FastBinaryBuffer::Write(uint16_t value) {
    LE::Put(Claim(2), value);
}
void FastBinaryBuffer::Write(int32_t value) {
    LE::Put(Claim(4), value);
}
void FastBinaryBuffer::Write(uint32_t value) {
    LE::Put(Claim(4), value);
}
void FastBinaryBuffer::Write(int64_t value) {
    LE::Put(Claim(8), value);
}
void FastBinaryBuffer::Write(uint64_t value) {
    LE::Put(Claim(8), value);
}
void FastBinaryBuffer::Write(float value) {
    LE::PutFloat(Claim(4), value);
}
void FastBinaryBuffer::Write(double value) {
    LE::PutDouble(Claim(8), value);
}

void FastBinaryBuffer::Write(const Decimal& value) {
    uint8_t* out = Claim(16);
    LE::Put(out, uint64_t{value.lo} | (uint64_t{value.mid} << 32));
    LE::Put(out + 8, uint64_t{value.flags} | (uint64_t{value.hi} << 32));
}

void FastBinaryBuffer::Write2(int16_t a, int16_t b) {
    uint8_t* out = Claim(4);
    LE::Put(out, a);
    LE::Put(out + 2, b);
}

void FastBinaryBuffer::Write3(int16_t a, int16_t b, int16_t c) {
    uint8_t* out = Claim(6);
    LE::Put(out, a);
    LE::Put(out + 2, b);
    LE::Put(out + 4, c);
}

void FastBinaryBuffer::Write4(int16_t a, int16_t b, int16_t c, int16_t d) {
    uint8_t* out = Claim(8);
    LE::Put(out, a);
    LE::Put(out + 2, b);
    LE::Put(out + 4, c);
    LE::Put(out + 6, d);
}

void FastBinaryBuffer::Write2(int32_t a, int32_t b) {
    uint8_t* out = Claim(8);
    LE::Put(out, a);
    LE::Put(out + 4, b);
}

void FastBinaryBuffer::Write3(int32_t a, int32_t b, int32_t c) {
    uint8_t* out = Claim(12);
    LE::Put(out, a);
    LE::Put(out + 4, b);
    LE::Put(out + 8, c);
}

void FastBinaryBuffer::Write4(int32_t a, int32_t b, int32_t c, int32_t d) {
    uint8_t* out = Claim(16);
    LE::Put(out, a);
    LE::Put(out + 4, b);
    LE::Put(out + 8, c);
    LE::Put(out + 12, d);
}

void FastBinaryBuffer::Write2(float x, float y) {
    uint8_t* out = Claim(8);
    LE::PutFloat(out, x);
    LE::PutFloat(out + 4, y);
}

void FastBinaryBuffer::Write3(float x, float y, float z) {
    uint8_t* out = Claim(12);
    LE::PutFloat(out, x);
    LE::PutFloat(out + 4, y);
    LE::PutFloat(out + 8, z);
}

void FastBinaryBuffer::Write4(float x, float y, float z, float w) {
    uint8_t* out = Claim(16);
    LE::PutFloat(out, x);
    LE::PutFloat(out + 4, y);
    LE::PutFloat(out + 8, z);
    LE::PutFloat(out + 12, w);
}

void FastBinaryBuffer::WriteByte2(uint8_t b0, uint8_t b1) {
    const uint8_t bytes[] = {b0, b1};
    Write(std::span<const uint8_t>(bytes));
}

void FastBinaryBuffer::WriteByte4(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
    const uint8_t bytes[] = {b0, b1, b2, b3};
    Write(std::span<const uint8_t>(bytes));
}

void FastBinaryBuffer::WriteByte6(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4, uint8_t b5) {
    const uint8_t bytes[] = {b0, b1, b2, b3, b4, b5};
    Write(std::span<const uint8_t>(bytes));
}

void FastBinaryBuffer::WriteByte8(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4, uint8_t b5,
                                  uint8_t b6, uint8_t b7) {
    const uint8_t bytes[] = {b0, b1, b2, b3, b4, b5, b6, b7};
    Write(std::span<const uint8_t>(bytes));
}

void FastBinaryBuffer::WriteByte12(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4, uint8_t b5,
                                   uint8_t b6, uint8_t b7, uint8_t b8, uint8_t b9, uint8_t b10, uint8_t b11) {
    const uint8_t bytes[] = {b0, b1, b2, b3, b4, b5, b6, b7, b8, b9, b10, b11};
    Write(std::span<const uint8_t>(bytes));
}

void FastBinaryBuffer::WriteByte16(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4, uint8_t b5,
                                   uint8_t b6, uint8_t b7, uint8_t b8, uint8_t b9, uint8_t b10, uint8_t b11,
                                   uint8_t b12, uint8_t b13, uint8_t b14, uint8_t b15) {
    const uint8_t bytes[] = {b0, b1, b2, b3, b4, b5, b6, b7, b8, b9, b10, b11, b12, b13, b14, b15};
    Write(std::span<const uint8_t>(bytes));
}

void FastBinaryBuffer::Write(std::span<const uint8_t> bytes) {
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        BinaryError::ThrowArgumentOutOfRange("count", "Must be non negative value");
    }
    Write(bytes, static_cast<int32_t>(bytes.size()));
}

void FastBinaryBuffer::Write(std::span<const uint8_t> bytes, int32_t count) {
    if (count >= 0 && static_cast<size_t>(count) > bytes.size()) {
        BinaryError::ThrowArgumentOutOfRange("count");
    }
    uint8_t* out = Claim(count);
    if (count > 0) {
        std::copy_n(bytes.data(), count, out);
    }
}

void FastBinaryBuffer::WriteAt(std::span<const uint8_t> bytes, int32_t targetOffset, int32_t count) {
    if (targetOffset < 0) {
        BinaryError::ThrowArgumentOutOfRange("targetOffset", "Must be non negative value");
    }
    if (count < 0) {
        BinaryError::ThrowArgumentOutOfRange("count", "Must be non negative value");
    }
    if (static_cast<size_t>(count) > bytes.size()) {
        BinaryError::ThrowArgumentOutOfRange("count");
    }
    int64_t end = int64_t{targetOffset} + count;
    if (end > Count()) {
        GrowTo(end);
    }
    if (count > 0) {
        std::copy_n(bytes.data(), count, m_Buffer.Buffer().Data() + targetOffset);
    }
    m_Position = std::max(m_Position, static_cast<int32_t>(end));
}

void FastBinaryBuffer::Write(char16_t ch) {
    if (ch >= 0xD800 && ch <= 0xDFFF) {
        BinaryError::ThrowArgument("ch", "SurrogatesNotAllowedAsSingleChar");
    }
    uint8_t bytes[4];
    int32_t n = TextEncoding::UTF8().GetBytes(std::u16string_view(&ch, 1), bytes);
    Write(std::span<const uint8_t>(bytes, static_cast<size_t>(n)));
}

void FastBinaryBuffer::Write(std::u16string_view value) {
    const TextEncoding& encoding = TextEncoding::UTF8();
    int32_t byteCount =
        encoding.GetByteCount(value); // a lone surrogate fails here, before any byte is written
    Write7BitEncodedInt(byteCount);
    TextChunks::Encode(encoding, _encoder, value, byteCount, _largeByteBuffer, _maxChars,
                       [this](std::span<const uint8_t> bytes) { Write(bytes); });
}

void FastBinaryBuffer::Write7BitEncodedInt(int32_t value) {
    auto v = static_cast<uint32_t>(value);
    while (v >= 0x80) {
        *Claim(1) = static_cast<uint8_t>(v | 0x80);
        v >>= 7;
    }
    *Claim(1) = static_cast<uint8_t>(v);
}

} // namespace FastIO

/*
 * Decodes the values that FastWriter encodes, from a range of bytes owned elsewhere. Numbers are
 * built from ReadByte and blocks come from ReadBytesSegment; both check the range before they move
 * position_. A value of several parts is not rolled back, so when a later part fails, the position
 * stays after the parts already read. Read differs from the rest: it returns a short count at the
 * end instead of throwing.
 */
#include "lumio/messaging/FastReader.h"

#include "lumio/messaging/FastWriter.h"
#include "lumio/messaging/StreamErrors.h"
#include "lumio/messaging/Utf8.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace Lumio::Messaging {

FastReader& FastReader::Reload(std::span<const std::uint8_t> bytes) {
    buffer_ = bytes;
    position_ = 0;
    return *this;
}

void FastReader::SetPosition(std::int64_t position) {
    if (position < 0) {
        throw std::out_of_range("position");
    }
    position_ = position;
}

std::uint8_t FastReader::ReadByte() {
    // The comparison is >= because SetPosition accepts a position beyond the end.
    if (position_ >= Length()) {
        throw EndOfStreamError("ReadByte out of range:" + ToString());
    }
    return buffer_[static_cast<std::size_t>(position_++)];
}

std::uint64_t FastReader::ReadLittleEndian(int byteCount) {
    std::uint64_t value = 0;
    for (int i = 0; i < byteCount; ++i) {
        // Widened before the shift, since shifting a promoted int by 32 or more bits is undefined.
        // Bytes 34 12 (hexadecimal) give 0x1234.
        value |= std::uint64_t{ReadByte()} << (8 * i);
    }
    return value;
}

float FastReader::ReadSingle() {
    return std::bit_cast<float>(ReadUInt32());
}

double FastReader::ReadDouble() {
    return std::bit_cast<double>(ReadUInt64());
}

Decimal FastReader::ReadDecimal() {
    const std::uint64_t first = ReadUInt64();
    Decimal value;
    // The low half of the first word is flags and the upper half is high, so the stream order is
    // flags, high, low in 4, 4 and 8 bytes.
    value.flags = static_cast<std::uint32_t>(first);
    value.high = static_cast<std::uint32_t>(first >> 32);
    value.low = ReadUInt64();
    return value;
}

Guid FastReader::ReadGuid() {
    Guid value;
    value.data1 = ReadUInt32();
    value.data2 = ReadUInt16();
    value.data3 = ReadUInt16();
    for (auto& byte : value.data4) {
        byte = ReadByte();
    }
    return value;
}

// The first byte selects the form: up to 240 it is the value itself, 241 to 248 take one more
// byte, 249 takes two, and the rest take three to eight. Bytes 242, 10 give 240 + 256 * 1 + 10 =
// 506.
std::uint64_t FastReader::ReadPackedUInt64() {
    const std::uint8_t b0 = ReadByte();
    if (b0 <= 240) {
        return b0;
    }
    if (b0 <= 248) {
        return 240 + 256 * std::uint64_t{static_cast<std::uint8_t>(b0 - 241)} + ReadByte();
    }
    if (b0 == 249) {
        // Kept in a local because C++ does not fix the evaluation order of the operands of +; two
        // ReadByte calls in one expression could swap the bytes. Here the high byte comes first:
        // 249, 1, 0 gives 2288 + 256 = 2544.
        const std::uint64_t b1 = ReadByte();
        return 2288 + 256 * b1 + ReadByte();
    }
    // 250 to 255: the next 3 to 8 bytes, little-endian.
    return ReadLittleEndian(b0 - 247);
}

std::uint32_t FastReader::ReadPackedUInt32() {
    const std::uint64_t value = ReadPackedUInt64();
    // Only first bytes from 252 up, which announce five or more bytes, can exceed 32 bits. The
    // bytes are already consumed when this throws.
    if (value > std::numeric_limits<std::uint32_t>::max()) {
        throw StreamOverflowError("ReadPackedUInt32: the value " + std::to_string(value) +
                                  " does not fit 32 bits. " + ToString());
    }
    return static_cast<std::uint32_t>(value);
}

std::int32_t FastReader::ReadPackedInt32() {
    const std::uint32_t value = ReadPackedUInt32();
    // Undoes zigzag: the low bit is the sign, and subtracting it from zero gives a mask of all
    // ones or all zeros. So 3 becomes 1 with all bits flipped, which is -2, and 4 becomes 2.
    return static_cast<std::int32_t>((value >> 1) ^ (0u - (value & 1u)));
}

std::int64_t FastReader::ReadPackedInt64() {
    const std::uint64_t value = ReadPackedUInt64();
    return static_cast<std::int64_t>((value >> 1) ^ (0ull - (value & 1ull)));
}

std::optional<std::string> FastReader::ReadString() {
    const std::uint16_t prefix = ReadUInt16();
    if (prefix == 0) {
        return std::nullopt;
    }
    // A prefix of 32768 still passes and means 32767 bytes. A prefix of 1 is an empty text, which
    // stays distinct from a missing one.
    if (prefix > FastWriter::MAX_STRING_LENGTH) {
        throw EndOfStreamError("ReadString too long: " + std::to_string(prefix - 1) +
                               ". Limit is: " + std::to_string(FastWriter::MAX_STRING_LENGTH));
    }
    const auto bytes = ReadBytesSegment(prefix - 1u);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Checked on the borrowed bytes, before the string is allocated; the position is already past
    // the text.
    if (!IsValidUtf8(text)) {
        throw StreamEncodingError("ReadString: the text is not valid UTF-8. " + ToString());
    }
    return std::string(text);
}

std::span<const std::uint8_t> FastReader::ReadBytesSegment(std::size_t count) {
    // Compared with what remains rather than by adding count to the position, so a huge count
    // cannot overflow the sum.
    if (count > static_cast<std::size_t>(Remaining())) {
        throw EndOfStreamError("ReadBytesSegment can't read " + std::to_string(count) +
                               " bytes because it would read past the end of the stream. " + ToString());
    }
    const auto segment = buffer_.subspan(static_cast<std::size_t>(position_), count);
    position_ += static_cast<std::int64_t>(count);
    return segment;
}

std::vector<std::uint8_t> FastReader::ReadBytes(std::size_t count) {
    // Checked before allocating: a count from the wire must not size a buffer it cannot fill.
    const auto segment = ReadBytesSegment(count);
    return {segment.begin(), segment.end()};
}

void FastReader::ReadBytes(std::span<std::uint8_t> target, std::size_t count) {
    if (count > target.size()) {
        throw std::out_of_range("ReadBytes can't read " + std::to_string(count) +
                                " + bytes because the passed byte[] only has length " +
                                std::to_string(target.size()));
    }
    const auto segment = ReadBytesSegment(count);
    std::copy(segment.begin(), segment.end(), target.begin());
}

std::optional<std::size_t> FastReader::ReadArraySize() {
    const std::uint64_t size = ReadPackedUInt64();
    if (size == 0) {
        return std::nullopt;
    }
    // Zero has already returned, so size - 1 cannot wrap. Whether that many bytes are present is
    // left to ReadBytesSegment.
    if (size - 1 > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        throw StreamOverflowError("ReadBytesAndSize: the size " + std::to_string(size - 1) +
                                  " does not fit a 32-bit count. " + ToString());
    }
    return static_cast<std::size_t>(size - 1);
}

std::optional<std::vector<std::uint8_t>> FastReader::ReadBytesAndSize() {
    const auto count = ReadArraySize();
    if (!count) {
        return std::nullopt;
    }
    return ReadBytes(*count);
}

// A missing array and an empty one both give an empty range here; ReadBytesAndSize keeps them
// apart.
std::span<const std::uint8_t> FastReader::ReadBytesAndSizeSegment() {
    const auto count = ReadArraySize();
    if (!count) {
        return {};
    }
    return ReadBytesSegment(*count);
}

std::int64_t FastReader::Read(std::span<std::uint8_t> target, std::int64_t offset, std::int64_t count) {
    if (offset < 0) {
        throw std::out_of_range("offset");
    }
    if (count < 0) {
        throw std::out_of_range("count");
    }
    // Subtracting avoids an overflow of offset + count. A target of 10 with offset 8 and count 3
    // leaves 2 and throws; an offset beyond the target gives a negative room and throws even for
    // count 0.
    if (static_cast<std::int64_t>(target.size()) - offset < count) {
        throw std::invalid_argument("Offset and length were out of bounds for the array");
    }
    const std::int64_t taken = std::min(count, Remaining());
    // Skipped at or past the end, where there is nothing to copy and adding position_ could form a
    // pointer outside the buffer.
    if (taken > 0) {
        std::memcpy(target.data() + offset, buffer_.data() + position_, static_cast<std::size_t>(taken));
        position_ += taken;
    }
    return taken;
}

std::int64_t FastReader::Seek(std::int64_t offset, SeekOrigin origin) {
    if (offset > Length()) {
        throw std::out_of_range("offset");
    }
    std::int64_t target = 0;
    switch (origin) {
    case SeekOrigin::Begin:
        target = offset;
        break;
    case SeekOrigin::Current:
        target = position_ + offset;
        break;
    case SeekOrigin::End:
        // A negative offset goes back from the end: length 10 and offset -4 give position 6.
        target = Length() + offset;
        break;
    default:
        throw std::invalid_argument("Invalid seek origin");
    }
    // Tested before position_ is assigned, so a refused seek leaves the reader where it was.
    if (target < 0) {
        throw StreamIoError("An attempt was made to move the position before the beginning of the stream");
    }
    position_ = target;
    return position_;
}

void FastReader::SetLength(std::int64_t) {
    throw StreamNotSupportedError("Can't set the length of read only stream");
}

void FastReader::Write(std::span<const std::uint8_t>, std::int64_t, std::int64_t) {
    throw StreamNotSupportedError("Can't write into read only stream");
}

std::string FastReader::ToString() const {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text =
        "NetworkReader pos=" + std::to_string(position_) + " len=" + std::to_string(Length()) + " buffer=";
    // Room for two digits and a dash per byte. The whole buffer is written out, so the cost of an
    // error text grows with the payload.
    text.reserve(text.size() + buffer_.size() * 3);
    for (std::size_t i = 0; i < buffer_.size(); ++i) {
        if (i > 0) {
            text += '-';
        }
        text += kHex[buffer_[i] >> 4];
        text += kHex[buffer_[i] & 0x0F];
    }
    return text;
}

} // namespace Lumio::Messaging

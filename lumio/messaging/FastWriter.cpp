/*
 * Encodes values into a growable vector at a movable position. Every number, text and array ends
 * in WriteByte or Write, which overwrite existing bytes, append the rest and advance position_.
 * The prefixed forms keep a missing value (prefix 0) distinct from an empty one (prefix 1).
 */
#include "lumio/messaging/FastWriter.h"

#include "lumio/messaging/StreamErrors.h"
#include "lumio/messaging/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Lumio::Messaging {

void FastWriter::SetPosition(std::int64_t position) {
    if (position < 0) {
        throw std::out_of_range("position");
    }
    position_ = position;
}

void FastWriter::Clear() {
    bytes_.clear();
    position_ = 0;
}

void FastWriter::WriteByte(std::uint8_t value) {
    const auto at = static_cast<std::size_t>(position_);
    if (at > bytes_.size()) {
        bytes_.resize(at);
    }
    if (at == bytes_.size()) {
        bytes_.push_back(value);
    } else {
        bytes_[at] = value;
    }
    ++position_;
}

void FastWriter::Write(std::span<const std::uint8_t> bytes) {
    // Returns before the gap is filled, so an empty write beyond the end does not lengthen the
    // stream.
    if (bytes.empty()) {
        return;
    }
    const auto at = static_cast<std::size_t>(position_);
    if (at > bytes_.size()) {
        bytes_.resize(at);
    }
    // The part that lies over existing bytes; the rest is appended. With 10 bytes stored and
    // position 8, writing 5 overwrites 2, appends 3 and ends at position 13.
    const std::size_t overwrite = std::min(bytes.size(), bytes_.size() - at);
    if (overwrite > 0) {
        std::memcpy(bytes_.data() + at, bytes.data(), overwrite);
    }
    bytes_.insert(bytes_.end(), bytes.begin() + static_cast<std::ptrdiff_t>(overwrite), bytes.end());
    position_ += static_cast<std::int64_t>(bytes.size());
}

void FastWriter::WriteLittleEndian(std::uint64_t value, int byteCount) {
    std::array<std::uint8_t, 8> bytes{};
    for (int i = 0; i < byteCount; ++i) {
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    Write(std::span<const std::uint8_t>(bytes.data(), static_cast<std::size_t>(byteCount)));
}

void FastWriter::WriteSingle(float value) {
    WriteUInt32(std::bit_cast<std::uint32_t>(value));
}

void FastWriter::WriteDouble(double value) {
    WriteUInt64(std::bit_cast<std::uint64_t>(value));
}

void FastWriter::WriteDecimal(const Decimal& value) {
    // With flags in the low half, little-endian order puts it first, where ReadDecimal takes it
    // from.
    WriteUInt64((std::uint64_t{value.high} << 32) | value.flags);
    WriteUInt64(value.low);
}

void FastWriter::WriteGuid(const Guid& value) {
    WriteUInt32(value.data1);
    WriteUInt16(value.data2);
    WriteUInt16(value.data3);
    Write(value.data4);
}

void FastWriter::WritePackedInt32(std::int32_t value) {
    // Zigzag keeps small magnitudes small whatever the sign.
    const auto bits = static_cast<std::uint32_t>(value);
    // The shift of the signed value gives all ones for a negative number and zero otherwise: -2
    // becomes 3, and 1 becomes 2.
    WritePackedUInt32((bits << 1) ^ static_cast<std::uint32_t>(value >> 31));
}

void FastWriter::WritePackedInt64(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    WritePackedUInt64((bits << 1) ^ static_cast<std::uint64_t>(value >> 63));
}

void FastWriter::WritePackedUInt64(std::uint64_t value) {
    if (value <= 240) {
        WriteByte(static_cast<std::uint8_t>(value));
        return;
    }
    // Here value - 240 is at most 2047, so the first byte stays within 241 to 248. For 506 the
    // rest is 266 = 1 * 256 + 10, written as 242, 10.
    if (value <= 2287) {
        WriteByte(static_cast<std::uint8_t>(241 + ((value - 240) >> 8)));
        WriteByte(static_cast<std::uint8_t>((value - 240) & 255));
        return;
    }
    // 67823 - 2288 is 65535, the most that two bytes hold. They go high byte first, unlike the
    // longer forms: 2544 is 249, 1, 0.
    if (value <= 67823) {
        WriteByte(249);
        WriteByte(static_cast<std::uint8_t>((value - 2288) >> 8));
        WriteByte(static_cast<std::uint8_t>((value - 2288) & 255));
        return;
    }
    // 250 + k announces k + 3 little-endian bytes.
    int byteCount = 3;
    // The count is tested first because shifting a 64-bit value by 64 is undefined. 67824 needs
    // three bytes, so its first byte is 250.
    while (byteCount < 8 && (value >> (8 * byteCount)) != 0) {
        ++byteCount;
    }
    WriteByte(static_cast<std::uint8_t>(250 + (byteCount - 3)));
    WriteLittleEndian(value, byteCount);
}

void FastWriter::WriteString(std::optional<std::string_view> value) {
    if (!value) {
        WriteUInt16(0);
        return;
    }
    if (!IsValidUtf8(*value)) {
        throw StreamEncodingError("NetworkWriter.Write(string): the text is not valid UTF-8");
    }
    const std::size_t size = value->size();
    // Keeps size + 1 within 32768, the largest prefix ReadString accepts.
    if (size > static_cast<std::size_t>(MAX_STRING_LENGTH - 1)) {
        throw std::out_of_range("NetworkWriter.Write(string) too long: " + std::to_string(size) +
                                ". Limit: " + std::to_string(MAX_STRING_LENGTH));
    }
    WriteUInt16(static_cast<std::uint16_t>(size + 1));
    Write(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(value->data()), size));
}

void FastWriter::WriteBytesAndSize(std::optional<std::span<const std::uint8_t>> bytes) {
    if (!bytes) {
        WritePackedUInt32(0);
        return;
    }
    WritePackedUInt64(std::uint64_t{bytes->size()} + 1);
    Write(*bytes);
}

void FastWriter::WriteBytesAndSize(std::span<const std::uint8_t> bytes, std::size_t offset,
                                   std::size_t count) {
    // The offset is tested first so that the subtraction cannot wrap: 10 bytes with offset 8 and
    // count 3 leave 2, and the call throws.
    if (offset > bytes.size() || count > bytes.size() - offset) {
        throw std::out_of_range("offset and count exceed the array");
    }
    WriteBytesAndSize(bytes.subspan(offset, count));
}

} // namespace Lumio::Messaging

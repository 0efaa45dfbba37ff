#pragma once

// The growable byte stream that records are written into. Rented from the serializer's pool and owned by
// the renter until it is returned; one thread at a time. All multi-byte numbers are little-endian; the
// packed and zigzag forms and the prefixed texts and byte arrays are those FastReader reads.

#include "lumio/messaging/BinaryValues.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Lumio::Messaging {

class FastWriter {
public:
    // The 16-bit prefix holds the byte count + 1, so the longest text is one byte less.
    static constexpr std::int32_t MAX_STRING_LENGTH = 32768;

    FastWriter() = default;

    // Stream position and length, as a memory stream has them: writing at a position before the end
    // overwrites, writing beyond the end first fills the gap with zero bytes.
    std::int64_t Position() const { return position_; }
    // Throws std::out_of_range for a negative position.
    void SetPosition(std::int64_t position);
    std::int64_t Length() const { return static_cast<std::int64_t>(bytes_.size()); }
    // Length and position back to 0; the buffer keeps its capacity.
    void Clear();

    void WriteByte(std::uint8_t value);
    void Write(std::span<const std::uint8_t> bytes);

    void WriteSByte(std::int8_t value) { WriteByte(static_cast<std::uint8_t>(value)); }
    void WriteBoolean(bool value) { WriteByte(value ? 1 : 0); }
    void WriteInt16(std::int16_t value) { WriteLittleEndian(static_cast<std::uint16_t>(value), 2); }
    void WriteUInt16(std::uint16_t value) { WriteLittleEndian(value, 2); }
    // One UTF-16 code unit.
    void WriteChar(char16_t value) { WriteLittleEndian(value, 2); }
    void WriteInt32(std::int32_t value) { WriteLittleEndian(static_cast<std::uint32_t>(value), 4); }
    void WriteUInt32(std::uint32_t value) { WriteLittleEndian(value, 4); }
    void WriteInt64(std::int64_t value) { WriteLittleEndian(static_cast<std::uint64_t>(value), 8); }
    void WriteUInt64(std::uint64_t value) { WriteLittleEndian(value, 8); }
    void WriteSingle(float value);
    void WriteDouble(double value);
    void WriteDecimal(const Decimal& value);
    void WriteGuid(const Guid& value);

    void WritePackedUInt32(std::uint32_t value) { WritePackedUInt64(value); }
    void WritePackedInt32(std::int32_t value);
    void WritePackedUInt64(std::uint64_t value);
    void WritePackedInt64(std::int64_t value);

    // 16-bit prefix (0 for a missing text, else the UTF-8 byte count + 1), then the bytes. Throws
    // StreamEncodingError for invalid UTF-8 and std::out_of_range beyond 32767 bytes, writing nothing.
    void WriteString(std::optional<std::string_view> value);

    // Packed prefix (0 for a missing array, else the count + 1), then the bytes.
    void WriteBytesAndSize(std::optional<std::span<const std::uint8_t>> bytes);
    // The `count` bytes from `offset`; throws std::out_of_range when they are not all in `bytes`.
    void WriteBytesAndSize(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t count);
    void WriteBytesAndSizeSegment(std::span<const std::uint8_t> segment) { WriteBytesAndSize(segment); }

    // A copy of the bytes written.
    std::vector<std::uint8_t> ToArray() const { return bytes_; }
    // The bytes written, in the writer's own buffer: valid until the next write or Clear.
    std::span<const std::uint8_t> ToArraySegment() const { return bytes_; }

    // The written bytes themselves, for an encoder that writes in place at Position() and then moves the
    // position past what it wrote (the MessagePack body encoder).
    std::vector<std::uint8_t>& Storage() { return bytes_; }

private:
    void WriteLittleEndian(std::uint64_t value, int byteCount);

    std::vector<std::uint8_t> bytes_;
    std::int64_t position_ = 0;
};

} // namespace Lumio::Messaging

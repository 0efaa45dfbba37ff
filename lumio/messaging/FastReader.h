#pragma once

// A read-only byte stream over bytes it neither copies nor owns, for received payloads. Every read checks
// the bytes left first and throws EndOfStreamError, whose text carries ToString() (position, length and
// the bytes in hexadecimal), so a defective payload is visible in the log. The bytes must stay valid
// while the reader points at them. One thread at a time.

#include "lumio/messaging/BinaryValues.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Lumio::Messaging {

enum class SeekOrigin { Begin, Current, End };

class FastReader {
public:
    FastReader() = default;
    explicit FastReader(std::span<const std::uint8_t> bytes) : buffer_(bytes) {}

    // Points the reader at new bytes, position 0, so that pooled readers are reused.
    FastReader& Reload(std::span<const std::uint8_t> bytes);

    std::int64_t Position() const { return position_; }
    // Throws std::out_of_range for a negative position; a position past the end reads nothing.
    void SetPosition(std::int64_t position);
    std::int64_t Length() const { return static_cast<std::int64_t>(buffer_.size()); }
    bool EndOfStream() const { return position_ >= Length(); }
    std::int64_t Remaining() const { return EndOfStream() ? 0 : Length() - position_; }

    static constexpr bool CanRead() { return true; }
    static constexpr bool CanSeek() { return false; }
    static constexpr bool CanWrite() { return false; }

    std::uint8_t ReadByte();
    std::int8_t ReadSByte() { return static_cast<std::int8_t>(ReadByte()); }
    // Any non-zero byte is true.
    bool ReadBoolean() { return ReadByte() != 0; }
    std::int16_t ReadInt16() { return static_cast<std::int16_t>(ReadLittleEndian(2)); }
    std::uint16_t ReadUInt16() { return static_cast<std::uint16_t>(ReadLittleEndian(2)); }
    char16_t ReadChar() { return static_cast<char16_t>(ReadLittleEndian(2)); }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadLittleEndian(4)); }
    std::uint32_t ReadUInt32() { return static_cast<std::uint32_t>(ReadLittleEndian(4)); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadLittleEndian(8)); }
    std::uint64_t ReadUInt64() { return ReadLittleEndian(8); }
    float ReadSingle();
    double ReadDouble();
    Decimal ReadDecimal();
    Guid ReadGuid();

    // Throws StreamOverflowError when the packed value exceeds 2^32 - 1.
    std::uint32_t ReadPackedUInt32();
    std::int32_t ReadPackedInt32();
    std::uint64_t ReadPackedUInt64();
    std::int64_t ReadPackedInt64();

    // Missing for a 0 prefix. A prefix beyond 32768 throws EndOfStreamError, invalid UTF-8
    // StreamEncodingError.
    std::optional<std::string> ReadString();

    std::vector<std::uint8_t> ReadBytes(std::size_t count);
    // Into the front of `target`; throws std::out_of_range first when `count` exceeds its size.
    void ReadBytes(std::span<std::uint8_t> target, std::size_t count);
    // The next `count` bytes as a range of the reader's own bytes, without copying.
    std::span<const std::uint8_t> ReadBytesSegment(std::size_t count);
    // Packed size s, then s - 1 bytes; s = 0 is a missing array (an empty range for the segment form).
    std::optional<std::vector<std::uint8_t>> ReadBytesAndSize();
    std::span<const std::uint8_t> ReadBytesAndSizeSegment();

    // Copies up to `count` bytes into `target` from `offset` and returns how many there were.
    // Throws std::out_of_range for a negative offset or count, std::invalid_argument when the target is
    // too short for them.
    std::int64_t Read(std::span<std::uint8_t> target, std::int64_t offset, std::int64_t count);
    // Throws std::out_of_range for an offset beyond the length, StreamIoError for a position before the
    // beginning, std::invalid_argument for an unknown origin.
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin);
    void Flush() {}
    // A read-only stream: both throw StreamNotSupportedError.
    [[noreturn]] void SetLength(std::int64_t value);
    [[noreturn]] void Write(std::span<const std::uint8_t> bytes, std::int64_t offset, std::int64_t count);

    // "NetworkReader pos=1 len=2 buffer=0A-FF".
    std::string ToString() const;

private:
    std::uint64_t ReadLittleEndian(int byteCount);
    // The count of a size-prefixed array, or nullopt for a missing one.
    std::optional<std::size_t> ReadArraySize();

    std::span<const std::uint8_t> buffer_;
    std::int64_t position_ = 0;
};

} // namespace Lumio::Messaging

#pragma once
// The stream writer of every message: little-endian primitives, packed integers, texts and byte blocks.
//
// A writer grows as needed and is reused: Reset keeps its storage. Get one from NetworkWriterPool on hot
// paths instead of making a new one. Main thread.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Netcode {

class NetworkWriter {
public:
    NetworkWriter() { buffer_.reserve(1500); }

    /// Empties the writer and keeps its storage.
    void Reset() { position_ = 0; }
    std::size_t Position() const { return position_; }
    /// Moves the write position back (to patch or cut); never beyond what was written.
    void SetPosition(std::size_t position);
    std::span<const std::uint8_t> ToSpan() const { return {buffer_.data(), position_}; }
    std::vector<std::uint8_t> ToArray() const {
        return {buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(position_)};
    }

    void WriteByte(std::uint8_t value);
    void WriteSByte(std::int8_t value) { WriteByte(static_cast<std::uint8_t>(value)); }
    void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
    void WriteInt16(std::int16_t value) { WriteLittleEndian(static_cast<std::uint16_t>(value), 2); }
    void WriteUInt16(std::uint16_t value) { WriteLittleEndian(value, 2); }
    void WriteInt32(std::int32_t value) { WriteLittleEndian(static_cast<std::uint32_t>(value), 4); }
    void WriteUInt32(std::uint32_t value) { WriteLittleEndian(value, 4); }
    void WriteInt64(std::int64_t value) { WriteLittleEndian(static_cast<std::uint64_t>(value), 8); }
    void WriteUInt64(std::uint64_t value) { WriteLittleEndian(value, 8); }
    void WriteSingle(float value);
    void WriteDouble(double value);
    void WriteVector3(const Engine::Vector3& value);
    void WriteQuaternion(const Engine::Quaternion& value);

    void WritePackedUInt32(std::uint32_t value) { WritePackedUInt64(value); }
    void WritePackedUInt64(std::uint64_t value);
    /// Zig-zag, then packed.
    void WritePackedInt32(std::int32_t value);
    void WritePackedInt64(std::int64_t value);

    /// A present text: 1, the 7-bit encoded UTF-8 byte count, the bytes.
    void WriteString(std::string_view value);
    /// An absent (null) text: the single byte 0.
    void WriteNullString() { WriteByte(0); }
    void WriteOptionalString(const std::optional<std::string>& value);

    /// A present block: 1, the packed length, the bytes.
    void WriteBytesAndSize(std::span<const std::uint8_t> bytes);
    /// An absent block: the single byte 0.
    void WriteNullBytes() { WriteByte(0); }
    /// Raw bytes without any prefix.
    void WriteBytes(std::span<const std::uint8_t> bytes);

private:
    void WriteLittleEndian(std::uint64_t value, int count);
    std::uint8_t* Reserve(std::size_t count);

    std::vector<std::uint8_t> buffer_;
    std::size_t position_ = 0;
};

} // namespace Netcode

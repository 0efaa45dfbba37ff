#pragma once
// The stream reader matching NetworkWriter, over bytes it does not own.
//
// Every read checks the remaining length first. A read that cannot be completed (short buffer, a packed
// 32-bit value that overflows, a negative or oversized length) sets a sticky error: it and every later read
// return zero values, and the caller checks Failed() once at the end. Nothing is ever read out of bounds.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Netcode {

class NetworkReader {
public:
    NetworkReader() = default;
    explicit NetworkReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    void SetBuffer(std::span<const std::uint8_t> bytes) {
        bytes_ = bytes;
        position_ = 0;
        failed_ = false;
    }
    std::size_t Position() const { return position_; }
    std::size_t Length() const { return bytes_.size(); }
    std::size_t Remaining() const { return failed_ ? 0 : bytes_.size() - position_; }
    bool Failed() const { return failed_; }
    /// Marks the stream as unreadable (a decoder found a value it refuses).
    void Fail() { failed_ = true; }

    std::uint8_t ReadByte();
    std::int8_t ReadSByte() { return static_cast<std::int8_t>(ReadByte()); }
    /// Any non-zero byte reads as true.
    bool ReadBool() { return ReadByte() != 0; }
    std::int16_t ReadInt16() { return static_cast<std::int16_t>(ReadLittleEndian(2)); }
    std::uint16_t ReadUInt16() { return static_cast<std::uint16_t>(ReadLittleEndian(2)); }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadLittleEndian(4)); }
    std::uint32_t ReadUInt32() { return static_cast<std::uint32_t>(ReadLittleEndian(4)); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadLittleEndian(8)); }
    std::uint64_t ReadUInt64() { return ReadLittleEndian(8); }
    float ReadSingle();
    double ReadDouble();
    Engine::Vector3 ReadVector3();
    Engine::Quaternion ReadQuaternion();

    /// Fails when the value does not fit 32 bits.
    std::uint32_t ReadPackedUInt32();
    std::uint64_t ReadPackedUInt64();
    std::int32_t ReadPackedInt32();
    std::int64_t ReadPackedInt64();

    /// A text, or nothing for the null text.
    std::optional<std::string> ReadString();
    /// A text; the null text reads as empty.
    std::string ReadStringOrEmpty() { return ReadString().value_or(std::string{}); }

    /// A byte block into `out` (cleared first); false for the null block or a failed read.
    bool ReadBytesAndSize(std::vector<std::uint8_t>& out);
    /// A byte block as a view into the stream; nothing for the null block or a failed read.
    std::optional<std::span<const std::uint8_t>> ReadBytesAndSizeSegment();
    /// `count` raw bytes as a view; empty on failure.
    std::span<const std::uint8_t> ReadBytes(std::size_t count);

private:
    std::uint64_t ReadLittleEndian(int count);
    bool Require(std::size_t count);

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

} // namespace Netcode

#include "netcode/NetworkReader.h"

#include <bit>

namespace Netcode {

bool NetworkReader::Require(std::size_t count) {
    if (failed_ || count > bytes_.size() - position_) {
        failed_ = true;
        return false;
    }
    return true;
}

std::uint8_t NetworkReader::ReadByte() {
    if (!Require(1)) {
        return 0;
    }
    return bytes_[position_++];
}

std::uint64_t NetworkReader::ReadLittleEndian(int count) {
    if (!Require(static_cast<std::size_t>(count))) {
        return 0;
    }
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) {
        value |= std::uint64_t{bytes_[position_ + static_cast<std::size_t>(i)]} << (8 * i);
    }
    position_ += static_cast<std::size_t>(count);
    return value;
}

float NetworkReader::ReadSingle() {
    return std::bit_cast<float>(ReadUInt32());
}
double NetworkReader::ReadDouble() {
    return std::bit_cast<double>(ReadUInt64());
}

Engine::Vector3 NetworkReader::ReadVector3() {
    const float x = ReadSingle();
    const float y = ReadSingle();
    const float z = ReadSingle();
    return {x, y, z};
}

Engine::Quaternion NetworkReader::ReadQuaternion() {
    const float x = ReadSingle();
    const float y = ReadSingle();
    const float z = ReadSingle();
    const float w = ReadSingle();
    return {x, y, z, w};
}

std::uint64_t NetworkReader::ReadPackedUInt64() {
    const std::uint8_t a0 = ReadByte();
    if (failed_) {
        return 0;
    }
    if (a0 <= 240) {
        return a0;
    }
    if (a0 <= 248) {
        const std::uint8_t a1 = ReadByte();
        return failed_ ? 0 : 240 + 256 * std::uint64_t{static_cast<std::uint8_t>(a0 - 241)} + a1;
    }
    if (a0 == 249) {
        const std::uint8_t a1 = ReadByte();
        const std::uint8_t a2 = ReadByte();
        return failed_ ? 0 : 2288 + 256 * std::uint64_t{a1} + a2;
    }
    return ReadLittleEndian(a0 - 250 + 3);
}

std::uint32_t NetworkReader::ReadPackedUInt32() {
    const std::uint64_t value = ReadPackedUInt64();
    if (value > 0xFFFFFFFFull) {
        failed_ = true;
        return 0;
    }
    return static_cast<std::uint32_t>(value);
}

std::int32_t NetworkReader::ReadPackedInt32() {
    const std::uint32_t u = ReadPackedUInt32();
    return static_cast<std::int32_t>((u >> 1) ^ (0u - (u & 1u)));
}

std::int64_t NetworkReader::ReadPackedInt64() {
    const std::uint64_t u = ReadPackedUInt64();
    return static_cast<std::int64_t>((u >> 1) ^ (0ull - (u & 1ull)));
}

std::optional<std::string> NetworkReader::ReadString() {
    if (!ReadBool()) {
        return std::nullopt;
    }
    // 7-bit groups, low first; at most five bytes for a 32-bit count.
    std::uint32_t count = 0;
    for (int shift = 0;; shift += 7) {
        if (shift > 28) {
            failed_ = true;
            return std::nullopt;
        }
        const std::uint8_t b = ReadByte();
        if (failed_) {
            return std::nullopt;
        }
        if (shift == 28 && (b & 0xF0) != 0) {
            failed_ = true;
            return std::nullopt;
        }
        count |= std::uint32_t{static_cast<std::uint8_t>(b & 0x7F)} << shift;
        if ((b & 0x80) == 0) {
            break;
        }
    }
    const auto bytes = ReadBytes(count);
    if (failed_) {
        return std::nullopt;
    }
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::optional<std::span<const std::uint8_t>> NetworkReader::ReadBytesAndSizeSegment() {
    if (!ReadBool()) {
        return std::nullopt;
    }
    const std::uint32_t length = ReadPackedUInt32();
    if (failed_ || static_cast<std::int32_t>(length) < 0) {
        failed_ = true;
        return std::nullopt;
    }
    const auto bytes = ReadBytes(length);
    if (failed_) {
        return std::nullopt;
    }
    return bytes;
}

bool NetworkReader::ReadBytesAndSize(std::vector<std::uint8_t>& out) {
    out.clear();
    const auto segment = ReadBytesAndSizeSegment();
    if (!segment) {
        return false;
    }
    out.assign(segment->begin(), segment->end());
    return true;
}

std::span<const std::uint8_t> NetworkReader::ReadBytes(std::size_t count) {
    if (!Require(count)) {
        return {};
    }
    auto view = bytes_.subspan(position_, count);
    position_ += count;
    return view;
}

} // namespace Netcode

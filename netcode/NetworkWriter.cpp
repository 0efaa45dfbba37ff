#include "netcode/NetworkWriter.h"

#include <bit>
#include <cstring>

namespace Netcode {

void NetworkWriter::SetPosition(std::size_t position) {
    if (position <= buffer_.size()) {
        position_ = position;
    }
}

std::uint8_t* NetworkWriter::Reserve(std::size_t count) {
    if (position_ + count > buffer_.size()) {
        buffer_.resize(std::max(buffer_.size() * 2, position_ + count));
    }
    std::uint8_t* at = buffer_.data() + position_;
    position_ += count;
    return at;
}

void NetworkWriter::WriteByte(std::uint8_t value) {
    *Reserve(1) = value;
}

void NetworkWriter::WriteLittleEndian(std::uint64_t value, int count) {
    std::uint8_t* at = Reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

void NetworkWriter::WriteSingle(float value) {
    WriteUInt32(std::bit_cast<std::uint32_t>(value));
}
void NetworkWriter::WriteDouble(double value) {
    WriteUInt64(std::bit_cast<std::uint64_t>(value));
}

void NetworkWriter::WriteVector3(const Engine::Vector3& value) {
    WriteSingle(value.x);
    WriteSingle(value.y);
    WriteSingle(value.z);
}

void NetworkWriter::WriteQuaternion(const Engine::Quaternion& value) {
    WriteSingle(value.x);
    WriteSingle(value.y);
    WriteSingle(value.z);
    WriteSingle(value.w);
}

void NetworkWriter::WritePackedUInt64(std::uint64_t value) {
    if (value <= 240) {
        WriteByte(static_cast<std::uint8_t>(value));
    } else if (value <= 2287) {
        WriteByte(static_cast<std::uint8_t>(((value - 240) >> 8) + 241));
        WriteByte(static_cast<std::uint8_t>((value - 240) & 0xFF));
    } else if (value <= 67823) {
        WriteByte(249);
        WriteByte(static_cast<std::uint8_t>((value - 2288) >> 8));
        WriteByte(static_cast<std::uint8_t>((value - 2288) & 0xFF));
    } else {
        // 250..255 lead bytes carry 3..8 little-endian bytes.
        int bytes = 3;
        while (bytes < 8 && value >= (std::uint64_t{1} << (8 * bytes))) {
            ++bytes;
        }
        WriteByte(static_cast<std::uint8_t>(250 + bytes - 3));
        WriteLittleEndian(value, bytes);
    }
}

void NetworkWriter::WritePackedInt32(std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    WritePackedUInt32((u << 1) ^ static_cast<std::uint32_t>(value >> 31));
}

void NetworkWriter::WritePackedInt64(std::int64_t value) {
    const auto u = static_cast<std::uint64_t>(value);
    WritePackedUInt64((u << 1) ^ static_cast<std::uint64_t>(value >> 63));
}

void NetworkWriter::WriteString(std::string_view value) {
    WriteBool(true);
    auto count = static_cast<std::uint32_t>(value.size());
    while (count >= 0x80) {
        WriteByte(static_cast<std::uint8_t>(count | 0x80));
        count >>= 7;
    }
    WriteByte(static_cast<std::uint8_t>(count));
    WriteBytes({reinterpret_cast<const std::uint8_t*>(value.data()), value.size()});
}

void NetworkWriter::WriteOptionalString(const std::optional<std::string>& value) {
    if (value) {
        WriteString(std::string_view(*value));
    } else {
        WriteNullString();
    }
}

void NetworkWriter::WriteBytesAndSize(std::span<const std::uint8_t> bytes) {
    WriteBool(true);
    WritePackedUInt32(static_cast<std::uint32_t>(bytes.size()));
    WriteBytes(bytes);
}

void NetworkWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        return;
    }
    std::memcpy(Reserve(bytes.size()), bytes.data(), bytes.size());
}

} // namespace Netcode

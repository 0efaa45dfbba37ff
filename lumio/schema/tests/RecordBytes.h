#pragma once

// Byte helpers shared by the record tests: hexadecimal vectors and checked encode and decode.

#include "lumio/schema/RecordCodec.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace Lumio::Messaging::RecordBytes {

using Bytes = std::vector<std::uint8_t>;

// "9a 01 a6": pairs of hexadecimal digits, spaces ignored.
inline Bytes Hex(std::string_view text) {
    const auto digit = [](char c) -> std::uint8_t {
        if (c >= '0' && c <= '9') {
            return static_cast<std::uint8_t>(c - '0');
        }
        return static_cast<std::uint8_t>((c | 0x20) - 'a' + 10);
    };
    Bytes bytes;
    std::uint8_t high = 0;
    bool pending = false;
    for (const char c : text) {
        if (c == ' ') {
            continue;
        }
        if (pending) {
            bytes.push_back(static_cast<std::uint8_t>(high << 4 | digit(c)));
        } else {
            high = digit(c);
        }
        pending = !pending;
    }
    return bytes;
}

template <class T>
Bytes Encoded(const T& value) {
    auto result = Encode(value);
    EXPECT_TRUE(result.IsOk());
    return result.IsOk() ? result.Value() : Bytes{};
}

template <class T>
T Decoded(const Bytes& bytes) {
    auto result = Decode<T>(bytes);
    EXPECT_TRUE(result.IsOk()) << result.GetError().message;
    return result.IsOk() ? std::move(result).Value() : T{};
}

// The element count of a record's array header (fixarray or array 16).
inline std::size_t ArrayLength(const Bytes& bytes) {
    if (bytes.empty()) {
        return 0;
    }
    if (bytes[0] == 0xDC && bytes.size() >= 3) {
        return std::size_t{bytes[1]} << 8 | bytes[2];
    }
    return bytes[0] & 0x0FU;
}

} // namespace Lumio::Messaging::RecordBytes

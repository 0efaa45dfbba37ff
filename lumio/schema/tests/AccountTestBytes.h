#pragma once

// Byte helpers shared by the account schema tests.

#include "lumio/schema/RecordCodec.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace Lumio::Messaging::AccountTest {

using Bytes = std::vector<std::uint8_t>;

// "91 05" or "9105": pairs of hexadecimal digits, spaces ignored.
inline Bytes Hex(std::string_view text) {
    Bytes bytes;
    std::string digits;
    for (const char c : text) {
        if (c != ' ') {
            digits.push_back(c);
        }
    }
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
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

} // namespace Lumio::Messaging::AccountTest

#pragma once

// Byte payloads written as lists of small numbers, as the client's tests spell them.

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace Lumio::Client::Testing {

inline std::vector<std::byte> Bytes(std::initializer_list<int> values) {
    std::vector<std::byte> bytes;
    for (const int value : values) {
        bytes.push_back(static_cast<std::byte>(value));
    }
    return bytes;
}

} // namespace Lumio::Client::Testing

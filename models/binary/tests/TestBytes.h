#pragma once

#include "models/binary/BinaryError.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace FastIO::Testing {

// "AC 02" -> {0xAC, 0x02}
inline std::vector<uint8_t> Hex(const std::string& text) {
    std::vector<uint8_t> bytes;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        bytes.push_back(static_cast<uint8_t>(std::stoul(token, nullptr, 16)));
    }
    return bytes;
}

inline std::vector<uint8_t> ToVector(std::span<const uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

// Runs f, expects a BinaryError and returns it (a default error when none came).
inline BinaryError CatchError(const std::function<void()>& f) {
    try {
        f();
    } catch (const BinaryError& error) {
        return error;
    }
    ADD_FAILURE() << "expected a BinaryError";
    return BinaryError(ErrorKind::General, "none");
}

} // namespace FastIO::Testing

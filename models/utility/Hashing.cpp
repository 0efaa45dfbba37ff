#include "models/utility/Hashing.h"

#include <algorithm>

namespace Lumio::Utility {

namespace {

Error InvalidRolling() {
    return {ErrorKind::ArgumentOutOfRange, "rolling",
            "the rolling multiplier and modulus must be positive and keep every step within 64 bits"};
}

Error EmptyAlphabet() {
    return {ErrorKind::DivideByZero, "alphabet", "the alphabet is empty"};
}

} // namespace

Result<std::u16string> Hashing::Hash(std::u16string_view input, std::u16string_view secret,
                                     std::u16string_view alphabet, std::int32_t length,
                                     std::int32_t iterations, const RollingHashParameters& rolling) {
    std::u16string current(input);
    for (std::int32_t round = 0; round < iterations; ++round) {
        auto next = GetHashString(current, secret, alphabet, length, rolling);
        if (!next) {
            return next.GetError();
        }
        current = std::move(next).Value();
    }
    return current;
}

Result<std::u16string> Hashing::GetHashString(std::u16string_view input, std::u16string_view secret,
                                              std::u16string_view alphabet, std::int32_t length,
                                              const RollingHashParameters& rolling) {
    std::u16string result;
    if (length <= 0) {
        return result;
    }
    result.reserve(static_cast<std::size_t>(length));
    std::u16string target;
    target.reserve(input.size() + secret.size());
    target.append(input).append(secret);
    char16_t previous = 0;
    while (result.size() < static_cast<std::size_t>(length)) {
        if (target.size() >= 2) { // Shuffle, in place
            std::rotate(target.begin(), target.begin() + 1, target.end());
        }
        const auto c = GetHashChar(target, previous, alphabet, rolling);
        if (!c) {
            return c.GetError();
        }
        result.push_back(c.Value());
        previous = c.Value();
    }
    return result;
}

std::u16string Hashing::Shuffle(std::u16string_view text) {
    std::u16string shuffled(text);
    if (shuffled.size() >= 2) {
        std::rotate(shuffled.begin(), shuffled.begin() + 1, shuffled.end());
    }
    return shuffled;
}

Result<char16_t> Hashing::GetHashChar(std::u16string_view text, std::int32_t start,
                                      std::u16string_view alphabet, const RollingHashParameters& rolling) {
    if (!rolling.IsValid()) {
        return InvalidRolling();
    }
    if (alphabet.empty()) {
        return EmptyAlphabet();
    }
    const std::int64_t modulus = rolling.modulus;
    std::int64_t v = (static_cast<std::int64_t>(start) % modulus + modulus) % modulus;
    for (const char16_t unit : text) {
        v = (v * rolling.multiplier + unit) % modulus;
    }
    return alphabet[static_cast<std::size_t>(v) % alphabet.size()];
}

} // namespace Lumio::Utility

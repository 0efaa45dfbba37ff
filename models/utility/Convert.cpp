#include "models/utility/Convert.h"

#include <algorithm>

namespace Lumio::Utility {

Result<std::string> Convert::LongToBaseX(std::int64_t input, std::string_view alphabet) {
    const std::uint64_t base = alphabet.size();
    std::uint64_t value = SignedLongConvert::FromSigned(input).Unsigned();
    if (base == 0) {
        return Error{ErrorKind::DivideByZero, "alphabet", "the alphabet is empty"};
    }
    if (base == 1 && value != 0) {
        return Error{ErrorKind::Argument, "alphabet", "an alphabet of one character writes only zero"};
    }
    std::string text;
    while (true) {
        text += alphabet[value % base];
        if (value < base) {
            break;
        }
        value /= base;
    }
    std::reverse(text.begin(), text.end());
    return text;
}

std::int64_t Convert::BaseXToLong(std::string_view input, std::string_view alphabet) {
    if (input.empty()) {
        return 0;
    }
    const std::uint64_t base = alphabet.size();
    auto digit = [&](char c) {
        const std::size_t index = alphabet.find(c);
        return index == std::string_view::npos ? SignedLongConvert::FromSigned(-1).Unsigned()
                                               : static_cast<std::uint64_t>(index);
    };
    // Unsigned arithmetic wraps exactly as the signed result is meant to.
    std::uint64_t result = digit(input[0]);
    for (const char c : input.substr(1)) {
        result = result * base + digit(c);
    }
    return SignedLongConvert::FromUnsigned(result).Signed();
}

} // namespace Lumio::Utility

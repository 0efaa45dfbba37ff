#pragma once

// 64-bit integers as text in an arbitrary digit alphabet: the character at index d stands for digit d,
// most significant digit first, no sign and no leading zero digits. A negative number is written as its
// two's-complement pattern, and reads back as the same negative number because reading wraps.
//
// LongToBaseX fails (Result error) for an alphabet that cannot count: kind DivideByZero when it is
// empty, kind Argument when it has one character and the number is not zero.

#include "models/utility/Result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Lumio::Utility {

class Convert {
public:
    static constexpr std::string_view ALPHABET_36 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr std::string_view ALPHABET_62 =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

    // One 64-bit pattern read as signed or unsigned.
    struct SignedLongConvert {
        std::uint64_t bits = 0;

        static SignedLongConvert FromSigned(std::int64_t value) {
            return {static_cast<std::uint64_t>(value)};
        }
        static SignedLongConvert FromUnsigned(std::uint64_t value) { return {value}; }
        std::int64_t Signed() const { return static_cast<std::int64_t>(bits); }
        std::uint64_t Unsigned() const { return bits; }
    };

    Convert() = delete;

    static Result<std::string> LongToBaseX(std::int64_t input, std::string_view alphabet);

    // Empty input: 0. Otherwise digit by digit, result * n + index in wrapping 64-bit arithmetic; a
    // character outside the alphabet counts as -1 (no error).
    static std::int64_t BaseXToLong(std::string_view input, std::string_view alphabet);
};

} // namespace Lumio::Utility

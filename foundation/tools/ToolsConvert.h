#pragma once
// Conversions of 64-bit integers to and from hexadecimal and base-36 text, and between a linear volume
// ratio and decibels. Stateless: any thread.

#include <cstdint>
#include <string>
#include <string_view>

namespace SharedUtility {

class Convert {
public:
    /// Upper-case hexadecimal of the two's-complement bits, no leading zeros ("0" for 0).
    static std::string LongToHex(std::int64_t value);
    /// Base-36 digits (0-9, A-Z) of the value read as unsigned 64 bits, no leading zeros.
    static std::string LongToBase36(std::int64_t value);
    /// Hexadecimal digits of either case after an optional "0x" prefix; 16 digits with the top bit set
    /// give a negative number. FormatError for anything else (an empty text too), OverflowError for a
    /// value beyond 64 bits.
    static std::int64_t HexToLong(std::string_view text);
    /// 0 for a null text.
    static std::int64_t HexToLong(const std::string* text);
    static std::string HexToBase36(std::string_view text);
    static std::string HexToBase36(const std::string* text);
    /// Base-36 digits of either case, 64-bit arithmetic wrapping on overflow; a character outside the
    /// alphabet counts as the digit -1 (one per UTF-16 code unit). 0 for an empty text.
    static std::int64_t Base36ToLong(std::string_view text);
    static std::int64_t Base36ToLong(const std::string* text);
    static std::string Base36ToHex(std::string_view text);
    static std::string Base36ToHex(const std::string* text);
    /// 10 log10(ratio): 0 gives negative infinity, a negative ratio NaN.
    static float PercentageToDecibel(float ratio);
    static float DecibelToPercentage(float decibels);
};

} // namespace SharedUtility

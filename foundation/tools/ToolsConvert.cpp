#include "foundation/tools/ToolsConvert.h"

#include "engine/math/Mathf.h"
#include "foundation/tools/TextUnicode.h"
#include "foundation/tools/ToolsErrors.h"

#include <algorithm>

namespace SharedUtility {

namespace {

constexpr std::string_view kBase36 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string DigitsOf(std::uint64_t value, std::uint64_t base) {
    std::string digits;
    do {
        digits.push_back(kBase36[value % base]);
        value /= base;
    } while (value != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

std::string Convert::LongToHex(std::int64_t value) {
    return DigitsOf(static_cast<std::uint64_t>(value), 16);
}

std::string Convert::LongToBase36(std::int64_t value) {
    return DigitsOf(static_cast<std::uint64_t>(value), 36);
}

std::int64_t Convert::HexToLong(std::string_view text) {
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
    }
    if (text.empty()) {
        throw FormatError("Could not find any recognizable digits.");
    }
    std::uint64_t value = 0;
    for (char c : text) {
        const int digit = HexDigit(c);
        if (digit < 0) {
            throw FormatError("Additional non-parsable characters are at the end of the string.");
        }
        // Leading zeros are free; more significant digits than 64 bits hold are not.
        if (value > (~std::uint64_t{0} >> 4)) {
            throw OverflowError("Value was either too large or too small for a UInt64.");
        }
        value = (value << 4) | static_cast<std::uint64_t>(digit);
    }
    return static_cast<std::int64_t>(value);
}

std::int64_t Convert::HexToLong(const std::string* text) {
    return text != nullptr ? HexToLong(std::string_view(*text)) : 0;
}

std::string Convert::HexToBase36(std::string_view text) {
    return LongToBase36(HexToLong(text));
}

std::string Convert::HexToBase36(const std::string* text) {
    return LongToBase36(HexToLong(text));
}

std::int64_t Convert::Base36ToLong(std::string_view text) {
    std::uint64_t value = 0;
    bool first = true;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t upper = Tools::Detail::ToUpper(Tools::Detail::DecodeUtf8(text, pos));
        const std::size_t found =
            upper < 0x80 ? kBase36.find(static_cast<char>(upper)) : std::string_view::npos;
        const std::uint64_t digit = found == std::string_view::npos ? ~std::uint64_t{0} : found;
        // A character beyond the basic plane is two code units, each counting -1.
        const int units = upper >= 0x10000 && upper <= 0x10FFFF ? 2 : 1;
        for (int i = 0; i < units; ++i) {
            value = first ? digit : value * 36u + digit;
            first = false;
        }
    }
    return static_cast<std::int64_t>(value);
}

std::int64_t Convert::Base36ToLong(const std::string* text) {
    return text != nullptr ? Base36ToLong(std::string_view(*text)) : 0;
}

std::string Convert::Base36ToHex(std::string_view text) {
    return LongToHex(Base36ToLong(text));
}

std::string Convert::Base36ToHex(const std::string* text) {
    return LongToHex(Base36ToLong(text));
}

float Convert::PercentageToDecibel(float ratio) {
    return 10.0f * Engine::Mathf::Log10(ratio);
}

float Convert::DecibelToPercentage(float decibels) {
    return Engine::Mathf::Pow(10.0f, decibels / 10.0f);
}

} // namespace SharedUtility

#pragma once

#include <cstddef>

// Internal: UTF-16 surrogate tests shared by the codecs.
namespace FastIO::Surrogates {

constexpr bool IsHigh(char16_t c) noexcept {
    return c >= 0xD800 && c <= 0xDBFF;
}
constexpr bool IsLow(char16_t c) noexcept {
    return c >= 0xDC00 && c <= 0xDFFF;
}
constexpr bool IsSurrogate(char16_t c) noexcept {
    return c >= 0xD800 && c <= 0xDFFF;
}
constexpr char32_t Join(char16_t high, char16_t low) noexcept {
    return 0x10000u + ((static_cast<char32_t>(high) - 0xD800u) << 10) +
           (static_cast<char32_t>(low) - 0xDC00u);
}

// Fails with the codec's text for a character that cannot be encoded (a lone surrogate).
[[noreturn]] void ThrowUntranslatable(char16_t c, size_t index);

} // namespace FastIO::Surrogates

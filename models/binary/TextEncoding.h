#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace FastIO {

// A text codec between UTF-16 code units (std::u16string_view) and bytes. Two exist: UTF-8 without a
// byte-order mark (the default everywhere) and UTF-16 little-endian. Both fail on invalid input, so a lone
// surrogate is never written and malformed bytes are never read as text: they raise BinaryError (Argument).
class TextEncoding {
public:
    enum class Kind { Utf8, Utf16LE };

    static const TextEncoding& UTF8() noexcept;
    static const TextEncoding& Unicode() noexcept; // UTF-16 little-endian

    Kind GetKind() const noexcept { return m_kind; }
    bool Is2BytesPerChar() const noexcept { return m_kind == Kind::Utf16LE; }

    // Bytes of the whole text; fails on a lone surrogate.
    int32_t GetByteCount(std::u16string_view chars) const;
    // Encodes the whole text into bytes and returns the count; fails when bytes is too small.
    int32_t GetBytes(std::u16string_view chars, std::span<uint8_t> bytes) const;
    // Worst cases, as the buffers are sized from them.
    int32_t GetMaxByteCount(int32_t charCount) const;
    int32_t GetMaxCharCount(int32_t byteCount) const;

    friend bool operator==(const TextEncoding& a, const TextEncoding& b) noexcept {
        return a.m_kind == b.m_kind;
    }

private:
    explicit constexpr TextEncoding(Kind kind) noexcept : m_kind(kind) {}

    Kind m_kind;
};

} // namespace FastIO

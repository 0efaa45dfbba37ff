#pragma once

#include "models/binary/TextEncoding.h"

#include <array>
#include <cstdint>
#include <span>

namespace FastIO {

// Decodes bytes given in slices: a sequence split between slices is kept and completed by the next slice.
// A character beyond the basic plane comes out as a surrogate pair, both units in the same call.
class TextDecoder {
public:
    explicit TextDecoder(const TextEncoding& encoding) noexcept : m_kind(encoding.GetKind()) {}

    // Decodes bytes into chars and returns the count written. flush ends the text: a kept partial sequence
    // then fails. Fails on malformed bytes or when chars is too small; the state is reset on failure.
    int32_t GetChars(std::span<const uint8_t> bytes, std::span<char16_t> chars, bool flush);
    void Reset() noexcept;

private:
    int32_t DecodeUtf8(std::span<const uint8_t> bytes, std::span<char16_t> chars, bool flush);
    int32_t DecodeUtf16(std::span<const uint8_t> bytes, std::span<char16_t> chars, bool flush);
    [[noreturn]] void Fail(const uint8_t* extra, size_t extraCount);

    TextEncoding::Kind m_kind;
    // Partial sequence: the bytes seen so far, the code point built from them, how many bytes are still
    // needed and the range the next byte must fall in.
    std::array<uint8_t, 4> m_seen{};
    uint32_t m_seenCount = 0;
    uint32_t m_codePoint = 0;
    uint32_t m_needed = 0;
    uint8_t m_lower = 0x80;
    uint8_t m_upper = 0xBF;
    char16_t m_highSurrogate = 0; // UTF-16 only: a high unit waiting for its low unit
};

} // namespace FastIO

#pragma once

#include "models/binary/TextEncoding.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace FastIO {

// Encodes a text given in slices: a high surrogate that ends one slice is kept and joined with the low
// surrogate that starts the next, so encoding in chunks gives the same bytes as encoding the whole text.
class TextEncoder {
public:
    explicit TextEncoder(const TextEncoding& encoding) noexcept : m_kind(encoding.GetKind()) {}

    // Encodes chars into bytes and returns the count written. flush ends the text: a kept high surrogate
    // then fails. Fails on a lone surrogate or when bytes is too small; the state is reset on failure.
    int32_t GetBytes(std::u16string_view chars, std::span<uint8_t> bytes, bool flush);
    void Reset() noexcept { m_highSurrogate = 0; }

private:
    TextEncoding::Kind m_kind;
    char16_t m_highSurrogate = 0;
};

} // namespace FastIO

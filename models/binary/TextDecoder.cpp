#include "models/binary/TextDecoder.h"

#include "models/binary/BinaryError.h"
#include "models/binary/Surrogates.h"

#include <string>

namespace FastIO {

namespace {

[[noreturn]] void FailTooSmall() {
    BinaryError::ThrowArgument("chars",
                               "The output char buffer is too small to contain the decoded characters.");
}

} // namespace

void TextDecoder::Reset() noexcept {
    m_seenCount = 0;
    m_codePoint = 0;
    m_needed = 0;
    m_lower = 0x80;
    m_upper = 0xBF;
    m_highSurrogate = 0;
}

void TextDecoder::Fail(const uint8_t* extra, size_t extraCount) {
    static const char* digits = "0123456789ABCDEF";
    std::string shown;
    auto show = [&](uint8_t b) {
        shown += '[';
        shown += digits[b >> 4];
        shown += digits[b & 0xF];
        shown += ']';
    };
    for (uint32_t i = 0; i < m_seenCount; ++i) {
        show(m_seen[i]);
    }
    for (size_t i = 0; i < extraCount; ++i) {
        show(extra[i]);
    }
    Reset();
    BinaryError::ThrowArgument("bytes", "Unable to translate bytes " + shown +
                                            " from specified code page to Unicode.");
}

int32_t TextDecoder::GetChars(std::span<const uint8_t> bytes, std::span<char16_t> chars, bool flush) {
    return m_kind == TextEncoding::Kind::Utf8 ? DecodeUtf8(bytes, chars, flush)
                                              : DecodeUtf16(bytes, chars, flush);
}

int32_t TextDecoder::DecodeUtf8(std::span<const uint8_t> bytes, std::span<char16_t> chars, bool flush) {
    char16_t* out = chars.data();
    const size_t room = chars.size();
    size_t o = 0;
    auto emit = [&](uint32_t codePoint) {
        if (codePoint >= 0x10000) {
            if (room - o < 2) {
                Reset();
                FailTooSmall();
            }
            uint32_t v = codePoint - 0x10000;
            out[o++] = static_cast<char16_t>(0xD800 + (v >> 10));
            out[o++] = static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            if (o >= room) {
                Reset();
                FailTooSmall();
            }
            out[o++] = static_cast<char16_t>(codePoint);
        }
    };

    const uint8_t* in = bytes.data();
    const size_t size = bytes.size();
    for (size_t i = 0; i < size; ++i) {
        uint8_t b = in[i];
        if (m_needed == 0) {
            if (b < 0x80) {
                emit(b);
                continue;
            }
            // Whole two- and three-byte sequences inside this slice skip the state machine.
            auto isContinuation = [](uint8_t c) { return (c & 0xC0) == 0x80; };
            if (b >= 0xC2 && b <= 0xDF && i + 1 < size && isContinuation(in[i + 1])) {
                emit(((b & 0x1Fu) << 6) | (in[i + 1] & 0x3Fu));
                i += 1;
                continue;
            }
            if (b >= 0xE1 && b <= 0xEF && b != 0xED && i + 2 < size && isContinuation(in[i + 1]) &&
                isContinuation(in[i + 2])) {
                emit(((b & 0x0Fu) << 12) | ((in[i + 1] & 0x3Fu) << 6) | (in[i + 2] & 0x3Fu));
                i += 2;
                continue;
            }
            m_lower = 0x80;
            m_upper = 0xBF;
            if (b >= 0xC2 && b <= 0xDF) {
                m_needed = 1;
                m_codePoint = b & 0x1Fu;
            } else if (b >= 0xE0 && b <= 0xEF) {
                m_needed = 2;
                m_codePoint = b & 0x0Fu;
                if (b == 0xE0) {
                    m_lower = 0xA0; // no overlong forms
                } else if (b == 0xED) {
                    m_upper = 0x9F; // no encoded surrogates
                }
            } else if (b >= 0xF0 && b <= 0xF4) {
                m_needed = 3;
                m_codePoint = b & 0x07u;
                if (b == 0xF0) {
                    m_lower = 0x90;
                } else if (b == 0xF4) {
                    m_upper = 0x8F; // nothing above U+10FFFF
                }
            } else {
                Fail(&b, 1);
            }
            m_seen[0] = b;
            m_seenCount = 1;
            continue;
        }
        if (b < m_lower || b > m_upper) {
            Fail(&b, 1);
        }
        m_lower = 0x80;
        m_upper = 0xBF;
        m_codePoint = (m_codePoint << 6) | (b & 0x3Fu);
        m_seen[m_seenCount++] = b;
        if (--m_needed == 0) {
            m_seenCount = 0;
            emit(m_codePoint);
        }
    }
    if (flush && m_needed != 0) {
        Fail(nullptr, 0);
    }
    return static_cast<int32_t>(o);
}

int32_t TextDecoder::DecodeUtf16(std::span<const uint8_t> bytes, std::span<char16_t> chars, bool flush) {
    char16_t* out = chars.data();
    const size_t room = chars.size();
    size_t o = 0;
    for (uint8_t b : bytes) {
        if (m_seenCount == 0) {
            m_seen[0] = b;
            m_seenCount = 1;
            continue;
        }
        auto unit = static_cast<char16_t>(m_seen[0] | (b << 8));
        if (m_highSurrogate != 0) {
            if (!Surrogates::IsLow(unit)) {
                uint8_t shown[2] = {m_seen[0], b};
                m_seen[0] = static_cast<uint8_t>(m_highSurrogate);
                m_seen[1] = static_cast<uint8_t>(m_highSurrogate >> 8);
                m_seenCount = 2;
                Fail(shown, 2);
            }
            if (room - o < 2) {
                Reset();
                FailTooSmall();
            }
            out[o++] = m_highSurrogate;
            out[o++] = unit;
            m_highSurrogate = 0;
        } else if (Surrogates::IsHigh(unit)) {
            m_highSurrogate = unit;
        } else if (Surrogates::IsLow(unit)) {
            m_seenCount = 0;
            uint8_t shown[2] = {static_cast<uint8_t>(unit), static_cast<uint8_t>(unit >> 8)};
            Fail(shown, 2);
        } else {
            if (o >= room) {
                Reset();
                FailTooSmall();
            }
            out[o++] = unit;
        }
        m_seenCount = 0;
    }
    if (flush && (m_seenCount != 0 || m_highSurrogate != 0)) {
        if (m_highSurrogate != 0) {
            uint8_t shown[2] = {static_cast<uint8_t>(m_highSurrogate),
                                static_cast<uint8_t>(m_highSurrogate >> 8)};
            m_seenCount = 0;
            Fail(shown, 2);
        }
        Fail(nullptr, 0);
    }
    return static_cast<int32_t>(o);
}

} // namespace FastIO

#include "models/binary/TextEncoder.h"

#include "models/binary/BinaryError.h"
#include "models/binary/Surrogates.h"

#include <string>

namespace FastIO {

namespace Surrogates {

void ThrowUntranslatable(char16_t c, size_t index) {
    static const char* digits = "0123456789ABCDEF";
    std::string hex = "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        hex += digits[(c >> shift) & 0xF];
    }
    BinaryError::ThrowArgument("chars", "Unable to translate Unicode character " + hex + " at index " +
                                            std::to_string(index) + " to specified code page.");
}

} // namespace Surrogates

namespace {

using Surrogates::IsHigh;
using Surrogates::IsLow;
using Surrogates::ThrowUntranslatable;

[[noreturn]] void FailEncoderTooSmall() {
    BinaryError::ThrowArgument("bytes", "The output byte buffer is too small to contain the encoded data.");
}

} // namespace

int32_t TextEncoder::GetBytes(std::u16string_view chars, std::span<uint8_t> bytes, bool flush) {
    const bool utf8 = m_kind == TextEncoding::Kind::Utf8;
    uint8_t* out = bytes.data();
    const size_t room = bytes.size();
    size_t o = 0;

    auto put = [&](uint32_t codePoint) {
        if (!utf8) {
            auto unitOut = [&](uint32_t unit) {
                out[o++] = static_cast<uint8_t>(unit);
                out[o++] = static_cast<uint8_t>(unit >> 8);
            };
            size_t need = codePoint >= 0x10000 ? 4 : 2;
            if (room - o < need) {
                Reset();
                FailEncoderTooSmall();
            }
            if (codePoint >= 0x10000) {
                uint32_t v = codePoint - 0x10000;
                unitOut(0xD800 + (v >> 10));
                unitOut(0xDC00 + (v & 0x3FF));
            } else {
                unitOut(codePoint);
            }
            return;
        }
        size_t need = codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
        if (room - o < need) {
            Reset();
            FailEncoderTooSmall();
        }
        switch (need) {
        case 1:
            out[o++] = static_cast<uint8_t>(codePoint);
            break;
        case 2:
            out[o++] = static_cast<uint8_t>(0xC0 | (codePoint >> 6));
            out[o++] = static_cast<uint8_t>(0x80 | (codePoint & 0x3F));
            break;
        case 3:
            out[o++] = static_cast<uint8_t>(0xE0 | (codePoint >> 12));
            out[o++] = static_cast<uint8_t>(0x80 | ((codePoint >> 6) & 0x3F));
            out[o++] = static_cast<uint8_t>(0x80 | (codePoint & 0x3F));
            break;
        default:
            out[o++] = static_cast<uint8_t>(0xF0 | (codePoint >> 18));
            out[o++] = static_cast<uint8_t>(0x80 | ((codePoint >> 12) & 0x3F));
            out[o++] = static_cast<uint8_t>(0x80 | ((codePoint >> 6) & 0x3F));
            out[o++] = static_cast<uint8_t>(0x80 | (codePoint & 0x3F));
            break;
        }
    };
    auto pair = [](char16_t high, char16_t low) {
        return static_cast<uint32_t>(Surrogates::Join(high, low));
    };

    size_t i = 0;
    if (m_highSurrogate != 0 && !chars.empty()) {
        char16_t high = m_highSurrogate;
        if (!IsLow(chars[0])) {
            Reset();
            ThrowUntranslatable(high, 0);
        }
        put(pair(high, chars[0]));
        m_highSurrogate = 0;
        i = 1;
    }
    for (; i < chars.size(); ++i) {
        char16_t c = chars[i];
        if (utf8 && c < 0x80 && o < room) {
            out[o++] = static_cast<uint8_t>(c);
        } else if (utf8 && c < 0x800 && room - o >= 2) {
            out[o++] = static_cast<uint8_t>(0xC0 | (c >> 6));
            out[o++] = static_cast<uint8_t>(0x80 | (c & 0x3F));
        } else if (IsHigh(c)) {
            if (i + 1 < chars.size()) {
                if (!IsLow(chars[i + 1])) {
                    Reset();
                    ThrowUntranslatable(c, i);
                }
                put(pair(c, chars[i + 1]));
                ++i;
            } else {
                m_highSurrogate = c;
            }
        } else if (IsLow(c)) {
            Reset();
            ThrowUntranslatable(c, i);
        } else {
            put(c);
        }
    }
    if (flush && m_highSurrogate != 0) {
        char16_t high = m_highSurrogate;
        Reset();
        ThrowUntranslatable(high, chars.size());
    }
    return static_cast<int32_t>(o);
}

} // namespace FastIO

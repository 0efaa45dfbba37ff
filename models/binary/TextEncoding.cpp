#include "models/binary/TextEncoding.h"

#include "models/binary/BinaryError.h"
#include "models/binary/Surrogates.h"
#include "models/binary/TextEncoder.h"

namespace FastIO {

namespace {

constexpr TextEncoding::Kind Utf8Kind = TextEncoding::Kind::Utf8;

} // namespace

const TextEncoding& TextEncoding::UTF8() noexcept {
    static const TextEncoding encoding(Kind::Utf8);
    return encoding;
}

const TextEncoding& TextEncoding::Unicode() noexcept {
    static const TextEncoding encoding(Kind::Utf16LE);
    return encoding;
}

int32_t TextEncoding::GetByteCount(std::u16string_view chars) const {
    int64_t total = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        char16_t c = chars[i];
        if (Surrogates::IsHigh(c)) {
            if (i + 1 >= chars.size() || !Surrogates::IsLow(chars[i + 1])) {
                Surrogates::ThrowUntranslatable(c, i);
            }
            ++i;
            total += 4;
        } else if (Surrogates::IsLow(c)) {
            Surrogates::ThrowUntranslatable(c, i);
        } else if (m_kind == Utf8Kind) {
            total += c < 0x80 ? 1 : (c < 0x800 ? 2 : 3);
        } else {
            total += 2;
        }
    }
    if (total > INT32_MAX) {
        BinaryError::ThrowArgumentOutOfRange("chars", "Too many characters. The resulting number of bytes is "
                                                      "larger than what can be returned as an int.");
    }
    return static_cast<int32_t>(total);
}

int32_t TextEncoding::GetBytes(std::u16string_view chars, std::span<uint8_t> bytes) const {
    TextEncoder encoder(*this);
    return encoder.GetBytes(chars, bytes, true);
}

int32_t TextEncoding::GetMaxByteCount(int32_t charCount) const {
    if (charCount < 0) {
        BinaryError::ThrowArgumentOutOfRange("charCount", "NeedNonNegNum");
    }
    int64_t bytes = (int64_t{charCount} + 1) * (m_kind == Utf8Kind ? 3 : 2);
    if (bytes > INT32_MAX) {
        BinaryError::ThrowArgumentOutOfRange("charCount");
    }
    return static_cast<int32_t>(bytes);
}

int32_t TextEncoding::GetMaxCharCount(int32_t byteCount) const {
    if (byteCount < 0) {
        BinaryError::ThrowArgumentOutOfRange("byteCount", "NeedNonNegNum");
    }
    int64_t chars = m_kind == Utf8Kind ? int64_t{byteCount} + 1 : int64_t{byteCount / 2} + byteCount % 2 + 1;
    if (chars > INT32_MAX) {
        BinaryError::ThrowArgumentOutOfRange("byteCount");
    }
    return static_cast<int32_t>(chars);
}

} // namespace FastIO

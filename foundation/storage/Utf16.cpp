#include "foundation/storage/Utf16.h"

#include "foundation/tools/TextUnicode.h"

#include <cstdint>

namespace SharedUtility::Utf16 {

namespace {

void AppendUnit(std::string& out, std::uint32_t unit) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>((unit >> 8) & 0xFF);
}

} // namespace

std::optional<std::string> ToLittleEndianBytes(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() * 2);
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t codePoint = Tools::Detail::DecodeUtf8(utf8, pos);
        if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return std::nullopt;
        }
        if (codePoint < 0x10000) {
            AppendUnit(out, codePoint);
        } else {
            const std::uint32_t value = codePoint - 0x10000;
            AppendUnit(out, 0xD800 + (value >> 10));
            AppendUnit(out, 0xDC00 + (value & 0x3FF));
        }
    }
    return out;
}

std::optional<std::string> FromLittleEndianBytes(std::string_view bytes) {
    if (bytes.size() % 2 != 0) {
        return std::nullopt;
    }
    const auto unitAt = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) |
               (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8);
    };
    std::string out;
    out.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const std::uint32_t unit = unitAt(i);
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return std::nullopt;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 2 >= bytes.size()) {
                return std::nullopt;
            }
            const std::uint32_t low = unitAt(i + 2);
            if (low < 0xDC00 || low > 0xDFFF) {
                return std::nullopt;
            }
            Tools::Detail::AppendUtf8(
                out, static_cast<char32_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00)));
            i += 2;
            continue;
        }
        Tools::Detail::AppendUtf8(out, static_cast<char32_t>(unit));
    }
    return out;
}

} // namespace SharedUtility::Utf16

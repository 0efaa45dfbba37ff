#include "foundation/tools/TextUnicode.h"

#include <locale.h>
#include <wctype.h>

namespace SharedUtility::Tools::Detail {

namespace {

constexpr char32_t kInvalidBase = 0x110000;

locale_t CaseLocale() {
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0u) == 0x80u;
}

template <class Map>
char32_t MapCase(char32_t codePoint, Map map, char32_t asciiFrom, char32_t asciiTo) {
    if (codePoint < 0x80) {
        return codePoint >= asciiFrom && codePoint <= asciiTo ? codePoint ^ 0x20u : codePoint;
    }
    if (codePoint >= kInvalidBase || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return codePoint;
    }
    const locale_t locale = CaseLocale();
    if (locale == static_cast<locale_t>(nullptr)) {
        return codePoint;
    }
    return static_cast<char32_t>(map(static_cast<wint_t>(codePoint), locale));
}

} // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0u) == 0xC0u) {
        length = 2;
        value = lead & 0x1Fu;
        minimum = 0x80;
    } else if ((lead & 0xF0u) == 0xE0u) {
        length = 3;
        value = lead & 0x0Fu;
        minimum = 0x800;
    } else if ((lead & 0xF8u) == 0xF0u) {
        length = 4;
        value = lead & 0x07u;
        minimum = 0x10000;
    }
    if (length == 0 || pos + length > text.size()) {
        ++pos;
        return kInvalidBase + lead;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(byte)) {
            ++pos;
            return kInvalidBase + lead;
        }
        value = (value << 6) | (byte & 0x3Fu);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++pos;
        return kInvalidBase + lead;
    }
    pos += length;
    return value;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint >= kInvalidBase) {
        out.push_back(static_cast<char>(codePoint - kInvalidBase));
    } else if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0u | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80u | (codePoint & 0x3Fu)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0u | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80u | ((codePoint >> 6) & 0x3Fu)));
        out.push_back(static_cast<char>(0x80u | (codePoint & 0x3Fu)));
    } else {
        out.push_back(static_cast<char>(0xF0u | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80u | ((codePoint >> 12) & 0x3Fu)));
        out.push_back(static_cast<char>(0x80u | ((codePoint >> 6) & 0x3Fu)));
        out.push_back(static_cast<char>(0x80u | (codePoint & 0x3Fu)));
    }
}

char32_t ToUpper(char32_t codePoint) {
    return MapCase(
        codePoint, [](wint_t c, locale_t l) { return towupper_l(c, l); }, U'a', U'z');
}

char32_t ToLower(char32_t codePoint) {
    return MapCase(
        codePoint, [](wint_t c, locale_t l) { return towlower_l(c, l); }, U'A', U'Z');
}

} // namespace SharedUtility::Tools::Detail

#pragma once

// Conversions between UTF-8 (std::string) and the UTF-16 code units that texts are counted and hashed in.
// Malformed UTF-8 decodes as U+FFFD, one replacement per bad byte.

#include <cstddef>
#include <string>
#include <string_view>

namespace Lumio::Utility {

class TextUnits {
public:
    TextUnits() = delete;

    static constexpr char32_t Replacement = 0xFFFD;

    // Decodes the code point at utf8[i] and advances i past it (by one byte for a malformed sequence).
    static char32_t DecodeUtf8(std::string_view utf8, std::size_t& i);

    // Appends the code point as one or two UTF-16 units.
    static void AppendUtf16(std::u16string& out, char32_t codePoint);

    static std::u16string FromUtf8(std::string_view utf8);
};

} // namespace Lumio::Utility

#pragma once
// UTF-8 and UTF-16 walking and simple case mapping for the text helpers. Case follows the Unicode
// simple (one to one) mappings of the C library's C.UTF-8 locale, the same for every culture; bytes that
// are not valid UTF-8 decode to values above U+10FFFF that map to themselves and encode back as the
// same byte, so no text is ever altered by a round trip.

#include <cstddef>
#include <string>
#include <string_view>

namespace SharedUtility::Tools::Detail {

/// The code point at `pos`, which advances past it (one byte for an invalid byte).
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t codePoint);

char32_t ToUpper(char32_t codePoint);
char32_t ToLower(char32_t codePoint);

} // namespace SharedUtility::Tools::Detail

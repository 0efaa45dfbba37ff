#pragma once
// UTF-8 text to UTF-16 little-endian bytes (two per code unit, no byte-order mark) and back. Input that
// is not valid UTF-8, or bytes that are not valid UTF-16, give nothing.

#include <optional>
#include <string>
#include <string_view>

namespace SharedUtility::Utf16 {

std::optional<std::string> ToLittleEndianBytes(std::string_view utf8);
std::optional<std::string> FromLittleEndianBytes(std::string_view bytes);

} // namespace SharedUtility::Utf16

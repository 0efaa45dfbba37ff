#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks). Decoding is strict: any other
// character, a length that is not a multiple of four, or misplaced padding is refused.

#include <optional>
#include <string>
#include <string_view>

namespace SharedUtility::Base64 {

std::string Encode(std::string_view bytes);
std::optional<std::string> Decode(std::string_view text);

} // namespace SharedUtility::Base64

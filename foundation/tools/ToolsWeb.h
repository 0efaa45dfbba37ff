#pragma once
// Address helpers of the utility library: joining URL parts, and checking URLs (RFC 3986) and mail
// addresses (the addr-spec of RFC 5322) without ever raising.

#include <cstdint>
#include <string>
#include <string_view>

namespace SharedUtility {

/// Which URI forms a check accepts.
enum class UriKind : std::int32_t { RelativeOrAbsolute = 0, Absolute = 1, Relative = 2 };

namespace Tools {

/// The two parts joined by exactly one "/": trailing "/" and "\" of the first and leading ones of the
/// second are dropped. An empty part gives the other unchanged.
std::string UrlCombine(std::string_view url1, std::string_view url2);

/// Whether the text is a well-formed URI of the kind (RFC 3986: characters outside its sets must be
/// percent-escaped). Absolute ones must also be http:// or https:// addresses with a host.
bool IsValidUrl(std::string_view url, UriKind kind = UriKind::Absolute);
bool IsValidUrl(const std::string* url, UriKind kind = UriKind::Absolute);

/// Whether the text, trimmed of white space, is exactly one bare mail address: no display name, no
/// comments, no trailing ".".
bool IsValidEmail(std::string_view text);
bool IsValidEmail(const std::string* text);

} // namespace Tools

} // namespace SharedUtility

#pragma once
// The check on an endpoint typed into the developer panel before it replaces the stored one.

#include <string>
#include <string_view>

namespace Vorn::Testing {

/// "host:port": a host of letters, digits, '.', '-' and '_' (at most 253 characters) and a decimal port
/// 1..65535 with nothing around them.
bool IsHostAndPort(std::string_view text);

/// The text as a log line may show it: at most 64 characters, anything unprintable as '?'.
std::string PrintableEndpoint(std::string_view text);

} // namespace Vorn::Testing

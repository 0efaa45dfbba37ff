/*
 * Checks typed endpoints strictly and cleans rejected or accepted text for logging, without
 * resolving or contacting the host.
 */
#include "telemetry/devtools/EndpointText.h"

#include <charconv>

namespace Vorn::Testing {

bool IsHostAndPort(std::string_view text) {
    // Splitting at the last colon means "a:b:80" yields the host "a:b", which the character check
    // below then refuses.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0 || colon > 253) {
        return false;
    }
    for (const char c : text.substr(0, colon)) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '.' || c == '-' || c == '_';
        if (!allowed) {
            return false;
        }
    }
    const std::string_view port = text.substr(colon + 1);
    // The first digit rules out signs, "0" and "080"; five digits at most keep the parsed number
    // no higher than 99999, so only the range check remains.
    if (port.empty() || port.size() > 5 || port.front() < '1' || port.front() > '9') {
        return false;
    }
    unsigned value = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    return error == std::errc() && end == port.data() + port.size() && value >= 1 && value <= 65535;
}

std::string PrintableEndpoint(std::string_view text) {
    std::string shown(text.substr(0, 64));
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) {
            c = '?';
        }
    }
    return shown;
}

} // namespace Vorn::Testing

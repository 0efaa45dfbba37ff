#include "engine/web/IpEndpoint.h"

#include <arpa/inet.h>
#include <charconv>

namespace Engine {

std::optional<std::uint32_t> IpEndpoint::ParseAddress(std::string_view text) {
    if (text.empty() || text.size() > 15) {
        return std::nullopt;
    }
    const std::string copy(text);
    in_addr parsed{};
    if (inet_pton(AF_INET, copy.c_str(), &parsed) != 1) {
        return std::nullopt;
    }
    return ntohl(parsed.s_addr);
}

std::optional<IpEndpoint> IpEndpoint::Parse(std::string_view text) {
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const auto address = ParseAddress(text.substr(0, colon));
    const std::string_view portText = text.substr(colon + 1);
    unsigned port = 0;
    const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    if (!address || portText.empty() || error != std::errc() || end != portText.data() + portText.size() ||
        port == 0 || port > 65535) {
        return std::nullopt;
    }
    return IpEndpoint{*address, static_cast<std::uint16_t>(port)};
}

std::string IpEndpoint::ToString() const {
    return std::to_string(address >> 24) + "." + std::to_string((address >> 16) & 255) + "." +
           std::to_string((address >> 8) & 255) + "." + std::to_string(address & 255) + ":" +
           std::to_string(port);
}

} // namespace Engine

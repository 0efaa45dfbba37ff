#pragma once
// An IPv4 address and a UDP port, parsed from the numeric forms "10.0.0.1" and "10.0.0.1:7777".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct IpEndpoint {
    /// The address in host byte order (127.0.0.1 is 0x7F000001).
    std::uint32_t address = 0;
    std::uint16_t port = 0;

    /// A dotted-quad IPv4 address; none for anything else (host names are not resolved).
    static std::optional<std::uint32_t> ParseAddress(std::string_view text);
    /// "address:port" with a port in 1..65535; none when either part does not parse.
    static std::optional<IpEndpoint> Parse(std::string_view text);

    std::string ToString() const;

    friend bool operator==(const IpEndpoint&, const IpEndpoint&) = default;
};

} // namespace Engine

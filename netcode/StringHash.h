#pragma once
// The stable text hash that names message types and remote calls on the wire.

#include <cstdint>
#include <string_view>

namespace Netcode {

class StringHash {
public:
    /// h = 23, then h = h * 31 + each UTF-16 code unit of the text (given as UTF-8), with 32-bit wrap.
    static std::int32_t GetStableHashCode(std::string_view utf8);
    /// The low 16 bits of the hash: the id of a message type from its full name.
    static std::uint16_t MessageId(std::string_view fullTypeName) {
        return static_cast<std::uint16_t>(static_cast<std::uint32_t>(GetStableHashCode(fullTypeName)) &
                                          0xFFFFu);
    }
};

} // namespace Netcode

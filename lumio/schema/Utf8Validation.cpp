#include "lumio/schema/Utf8Validation.h"

#include <cstddef>
#include <cstdint>

namespace Lumio::Messaging {

bool IsValidUtf8(std::string_view text) {
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t count = 0;
        std::uint32_t min = 0;
        std::uint32_t code = 0;
        if ((lead & 0xE0) == 0xC0) {
            count = 1;
            min = 0x80;
            code = lead & 0x1Fu;
        } else if ((lead & 0xF0) == 0xE0) {
            count = 2;
            min = 0x800;
            code = lead & 0x0Fu;
        } else if ((lead & 0xF8) == 0xF0) {
            count = 3;
            min = 0x10000;
            code = lead & 0x07u;
        } else {
            return false;
        }
        if (size - i <= count) {
            return false;
        }
        for (std::size_t k = 1; k <= count; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3Fu);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += count + 1;
    }
    return true;
}

} // namespace Lumio::Messaging

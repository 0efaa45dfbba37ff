/*
 * Turns a typed name into the form used for display: an empty one is rejected, a long one is cut
 * at the unit limit, and one of one or two units is padded with spaces to three.
 */
#include "lumio/schema/AccountMessages.h"
#include "lumio/schema/Utf8Text.h"
#include "models/utility/TextUnits.h"

namespace Lumio::Shared::Queries {

Lumio::Utility::Result<std::string> NormalizeDisplayName(std::string_view name) {
    if (name.empty()) {
        return Lumio::Utility::Error{Lumio::Utility::ErrorKind::Argument, "name",
                                     "Display name should be at least 1 character long"};
    }
    // Lengths count UTF-16 units, as the backend does; a character of two units is kept whole or dropped.
    std::string normalized;
    std::size_t units = 0;
    // The loop has no step of its own: DecodeUtf8 moves i past the character it reads.
    for (std::size_t i = 0; i < name.size();) {
        const char32_t codePoint = Lumio::Utility::TextUnits::DecodeUtf8(name, i);
        const std::size_t width = codePoint >= 0x10000 ? 2 : 1;
        // Stops at the first character that does not fit, so a narrower one behind it is not
        // pulled forward. With one unit left, a two-unit emoji ends the name.
        if (units + width > kMaxDisplayNameLength) {
            break;
        }
        AppendUtf8(normalized, codePoint);
        units += width;
    }
    // "A" becomes " A " and "AB" becomes "AB ". The test is on UTF-16 units, not bytes or
    // characters, so a lone emoji counts as two and gets only the trailing space.
    if (units == 1) {
        normalized = ' ' + normalized + ' ';
    } else if (units == 2) {
        normalized += ' ';
    }
    return normalized;
}

} // namespace Lumio::Shared::Queries

/*
 * Checks a name against the shared normalising rule first and then against the backend's own
 * rules, returning the first problem as text, and derives a starting name from a user id. A name
 * is never repaired here: it is accepted as it stands or refused.
 */
#include "backend/accounts/DisplayNames.h"

#include "lumio/schema/AccountMessages.h"

#include <algorithm>

namespace Lumio::Backend::Accounts {

std::optional<std::string> DisplayNameProblem(std::string_view name) {
    const auto normalized = Shared::Queries::NormalizeDisplayName(name);
    if (!normalized) {
        return normalized.GetError().message;
    }
    // Normalising is idempotent, so a name the game sent comes back unchanged; anything else (too long,
    // unpadded, malformed UTF-8) differs.
    if (normalized.Value() != name) {
        return std::string("Display name must be 1 to 25 characters, as the game sends it");
    }
    const bool control = std::any_of(name.begin(), name.end(), [](char c) {
        // A plain char may be signed, so without the cast the bytes of multi-byte UTF-8 characters
        // could be negative and count as below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
    if (control) {
        return std::string("Display name must not hold control characters");
    }
    // Padding makes a name of spaces alone well formed, so it has to be caught separately.
    if (name.find_first_not_of(' ') == std::string_view::npos) {
        return std::string("Display name must not be blank");
    }
    return std::nullopt;
}

std::string DefaultDisplayName(std::string_view userId) {
    // "12345678" gives "Player5678"; an id of four bytes or fewer is used whole, so "AB" gives
    // "PlayerAB".
    const std::string_view tail = userId.size() > 4 ? userId.substr(userId.size() - 4) : userId;
    return "Player" + std::string(tail);
}

} // namespace Lumio::Backend::Accounts

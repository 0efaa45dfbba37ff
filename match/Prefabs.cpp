/*
 * Checks an id before Load joins it into a resource path, so a refused id gives null without any
 * lookup.
 */
#include "match/Prefabs.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Vorn::Gameplay {

bool Prefabs::IsPlainId(std::string_view id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        // Explicit ASCII ranges keep the answer independent of the locale, which std::isalnum
        // would not.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

bool Prefabs::Accept(const std::string& id) {
    if (IsPlainId(id)) {
        return true;
    }
    if (!id.empty()) {
        Engine::Debug::LogWarning("Refused the template id '" + id + "': not a plain item id");
    }
    return false;
}

} // namespace Vorn::Gameplay

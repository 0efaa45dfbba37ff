#include "models/JsonExtensions.h"

#include <string>
#include <utility>

namespace Lumio::Utility {

Json JsonExtensions::RemoveFromLowestPossibleParent(Json& parent, std::string_view member) {
    if (!parent.is_object()) {
        return Json(nullptr);
    }
    const auto found = parent.find(std::string(member));
    if (found == parent.end()) {
        return Json(nullptr);
    }
    Json token = std::move(*found);
    parent.erase(found);
    return token;
}

Json JsonExtensions::RemoveFromLowestPossibleParent(Json& parent, std::size_t index) {
    if (!parent.is_array() || index >= parent.size()) {
        return Json(nullptr);
    }
    Json token = std::move(parent[index]);
    parent.erase(index);
    return token;
}

} // namespace Lumio::Utility

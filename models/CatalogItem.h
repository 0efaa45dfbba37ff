#pragma once

#include "models/utility/RecordFields.h"

#include <string>

namespace Lumio::Shared::Models {

// One catalog entry as the backend sends it; `customData` is the item's JSON document, parsed by class.
// Empty texts stand for absent ones.
struct CatalogItem {
    std::string id;
    std::string itemClass;
    std::string displayName;
    std::string description;
    std::string customData;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("id", self.id, Lumio::Utility::Key(0));
        visit("itemClass", self.itemClass, Lumio::Utility::Key(1));
        visit("displayName", self.displayName, Lumio::Utility::Key(2));
        visit("description", self.description, Lumio::Utility::Key(3));
        visit("customData", self.customData, Lumio::Utility::Key(4));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

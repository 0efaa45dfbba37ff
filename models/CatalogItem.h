#pragma once

#include "models/RecordFields.h"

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
        visit("id", self.id);
        visit("itemClass", self.itemClass);
        visit("displayName", self.displayName);
        visit("description", self.description);
        visit("customData", self.customData);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

#pragma once

#include "models/ItemPropertiesBase.h"
#include "models/JsonReader.h"
#include "models/utility/RecordFields.h"

namespace Lumio::Shared::Models {

// A catalog record with its custom data, read from the entry's JSON document (defaults when it has none).
template <class T>
class ItemProperties : public ItemPropertiesBase {
public:
    T customData;

    Lumio::Utility::Result<void> SetRAW(const CatalogItem& rawItem) override {
        auto result = ItemPropertiesBase::SetRAW(rawItem);
        if (!result) {
            return result;
        }
        customData = T{};
        if (rawItem.customData.empty()) {
            return {};
        }
        return Lumio::Utility::JsonReader::ParseInto(rawItem.customData, customData);
    }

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

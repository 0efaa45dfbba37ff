#pragma once

#include "models/InventoryItem.h"
#include "models/ItemPropertiesBase.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Lumio::Shared::Models {

// The client's typed view of one owned item, bound by its id to the item's catalog record. The inventory
// containers build one per raw record (or per id of a predefined list) and call SetValues with it.
class InventoryItemBase {
public:
    std::string id;
    // UTC milliseconds at which a time-limited item ends; 0 or less: does not expire.
    std::int64_t expire = 0;

    virtual ~InventoryItemBase() = default;

    virtual bool IsUnlocked() const = 0;
    virtual std::shared_ptr<const ItemPropertiesBase> GetBaseProperties() const = 0;
    // Takes id and expire from the record; a record of another id is logged and taken anyway.
    virtual void SetValues(const InventoryItem& rawItem);

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("id", self.id);
        visit("expire", self.expire);
    }
    LUMIO_VISIT_FIELDS
};

// A view whose catalog record is of type T.
template <class T>
class InventoryItemWithProperties : public InventoryItemBase {
public:
    // The catalog record of `id`; null when the catalog lacks it.
    virtual std::shared_ptr<const T> Properties() const = 0;
    std::shared_ptr<const ItemPropertiesBase> GetBaseProperties() const override { return Properties(); }
};

} // namespace Lumio::Shared::Models

#pragma once

#include "models/CatalogTables.h"
#include "models/InventoryItemBase.h"
#include "models/SharedCatalog.h"
#include "models/utility/Logger.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Lumio::Shared::Models {

// An item held in a count (cards, chests, boosters, cosmetics), whose record lives in one catalog table.
template <class T, CatalogTable<T> CatalogTables::*Table>
class CountedInventoryItem : public InventoryItemWithProperties<T> {
public:
    std::int32_t count = 0;

    CountedInventoryItem() = default;
    CountedInventoryItem(std::string itemId, std::int32_t itemCount) : count(itemCount) {
        this->id = std::move(itemId);
    }

    bool IsUnlocked() const override { return count > 0; }

    // Logged when the catalog lacks the id.
    std::shared_ptr<const T> Properties() const override {
        auto record = CatalogTables::Find(SharedCatalog::Current().get()->*Table, this->id);
        if (!record) {
            Lumio::Utility::Logger::Error("Inventory item " + this->id + " is not in the catalog");
        }
        return record;
    }

    void SetValues(const InventoryItem& rawItem) override {
        InventoryItemBase::SetValues(rawItem);
        count = rawItem.count;
    }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        InventoryItemBase::Fields(self, visit);
        visit("count", self.count);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

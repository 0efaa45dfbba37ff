#pragma once

#include "models/utility/RecordFields.h"

#include <cstdint>
#include <string>

namespace Lumio::Shared::Models {

// One owned item as the backend sends it; `expire` 0 or less: does not expire. Polymorphic, so that
// the inventory classes can tell a hero or paint-weapon record from a plain one.
struct InventoryItem {
    std::string id;
    std::int32_t instanceId = 0;
    std::int32_t count = 0;
    std::int64_t expire = 0;

    InventoryItem() = default;
    InventoryItem(const InventoryItem&) = default;
    InventoryItem& operator=(const InventoryItem&) = default;
    virtual ~InventoryItem() = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("id", self.id, Lumio::Utility::Key(0));
        visit("instanceId", self.instanceId, Lumio::Utility::Key(1));
        visit("count", self.count, Lumio::Utility::Key(2));
        visit("expire", self.expire, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

#pragma once

#include "models/utility/RecordFields.h"

#include <cstdint>
#include <string>

namespace Lumio::Shared::Models {

// An item that a reward, a price or a grant names without it being owned yet; for currencies the id is
// the currency code.
struct TheoreticalItem {
    std::string id;
    std::string itemClass;
    std::int32_t amount = 0;
    // Expiry of the granted item in server UTC milliseconds; 0 = does not expire.
    std::int64_t expire = 0;

    TheoreticalItem() = default;
    TheoreticalItem(std::string itemId, std::string itemClassName)
        : id(std::move(itemId)), itemClass(std::move(itemClassName)) {}
    TheoreticalItem(std::string itemId, std::string itemClassName, std::int32_t itemAmount)
        : id(std::move(itemId)), itemClass(std::move(itemClassName)), amount(itemAmount) {}
    // The class comes from the id's prefix (empty for an unknown prefix).
    TheoreticalItem(std::string itemId, std::int32_t itemAmount);

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("id", self.id, Lumio::Utility::Key(0));
        visit("itemClass", self.itemClass, Lumio::Utility::Key(1));
        visit("amount", self.amount, Lumio::Utility::Key(2));
        visit("expire", self.expire, Lumio::Utility::Key(3, Lumio::Utility::OmitWhenDefault));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

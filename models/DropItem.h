#pragma once

#include "models/MinMaxInt.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <string>

namespace Lumio::Shared::Models {

// One weighted entry of a reward bucket.
struct DropItem {
    std::string id;
    std::int32_t weight = 1;
    MinMaxInt amount{1, 1};
    // Lifetime of the granted item (the backend's unit); 0 = permanent.
    std::int32_t expireDuration = 0;

    DropItem Clone() const { return *this; }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("id", self.id);
        visit("weight", self.weight);
        visit("amount", self.amount);
        visit("expireDuration", self.expireDuration, Lumio::Utility::OmitWhenDefault);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

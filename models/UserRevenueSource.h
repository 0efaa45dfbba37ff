#pragma once

#include "models/utility/RecordFields.h"

#include <cstddef>
#include <cstdint>

namespace Lumio::Shared::Models {

// Revenue of one advert kind: number of events and accumulated value.
struct UserRevenueSource {
    std::int32_t count = 0;
    double ltv = 0;

    // Counts equal and values closer than the smallest positive double, i.e. equal.
    bool operator==(const UserRevenueSource& other) const;
    std::size_t GetHashCode() const;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("count", self.count, Lumio::Utility::Key(0));
        visit("ltv", self.ltv, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

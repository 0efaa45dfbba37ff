#pragma once

#include "models/DropBucket.h"
#include "models/SpecialStorefrontPackProperties.h"

#include <vector>

namespace Lumio::Shared::Models {

// The recipe from which the backend draws a pack's items.
struct SpecialStorefrontPackGenerator : SpecialStorefrontPackProperties {
    std::vector<DropBucket> buckets;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        SpecialStorefrontPackProperties::Fields(self, visit);
        visit("buckets", self.buckets);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

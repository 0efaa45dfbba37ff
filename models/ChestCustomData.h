#pragma once

#include "models/DropBucket.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Lumio::Shared::Models {

// Catalog custom data of a chest.
struct ChestCustomData {
    std::int32_t chestPoints = 0;
    std::string descriptionText;
    std::vector<DropBucket> buckets;
    std::vector<DropBucket> bonus;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("chestPoints", self.chestPoints);
        visit("descriptionText", self.descriptionText);
        visit("buckets", self.buckets);
        visit("bonus", self.bonus);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

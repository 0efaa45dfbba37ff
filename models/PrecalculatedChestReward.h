#pragma once

#include "models/DropBucket.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Lumio::Shared::Models {

// Backend model of precalculated chest rewards.
struct PrecalculatedChestReward {
    std::optional<std::vector<std::int32_t>> requiredChestPoints;
    std::vector<DropBucket> buckets;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("requiredChestPoints", self.requiredChestPoints);
        visit("buckets", self.buckets);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

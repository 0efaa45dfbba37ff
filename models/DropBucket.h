#pragma once

#include "models/DropBucketFlags.h"
#include "models/DropItem.h"
#include "models/MinMaxInt.h"
#include "models/utility/RecordFields.h"

#include <string>
#include <vector>

namespace Lumio::Shared::Models {

// A reward roll, made by the backend: with `chance`, pick `quantity` drops by weight.
struct DropBucket {
    DropBucketFlags flags = DropBucketFlags::None;
    std::string source;
    float chance = 1;
    MinMaxInt quantity{1, 1};
    std::vector<DropItem> drops;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("flags", self.flags, Lumio::Utility::OmitWhenDefault);
        visit("source", self.source, Lumio::Utility::OmitWhenDefault);
        visit("chance", self.chance);
        visit("quantity", self.quantity);
        visit("drops", self.drops);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

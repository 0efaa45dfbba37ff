#pragma once

#include "models/DropBucket.h"
#include "models/utility/RecordFields.h"

#include <optional>

namespace Lumio::Shared::Models {

// One place of a backend wheel preset.
struct WheelspinSlot {
    float spinWeight = 100;
    std::optional<DropBucket> slot;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("spinWeight", self.spinWeight);
        visit("slot", self.slot);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

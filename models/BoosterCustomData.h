#pragma once

#include "models/utility/RecordFields.h"

namespace Lumio::Shared::Models {

// Catalog custom data of a booster: nothing so far.
struct BoosterCustomData {
    template <class Self, class Visit>
    static void Fields(Self&, Visit&) {}
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

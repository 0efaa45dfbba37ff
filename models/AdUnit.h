#pragma once

#include "models/utility/RecordFields.h"

#include <string>

namespace Lumio::Shared::Models {

// One advert unit of a mediation waterfall and its price floor.
struct AdUnit {
    std::string id;
    float floor = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("id", self.id);
        visit("floor", self.floor);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

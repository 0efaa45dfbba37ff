#pragma once

#include "models/UserOffer.h"
#include "models/utility/RecordFields.h"

namespace Lumio::Shared::Models {

// An offer made to one player for a limited time.
struct UserPersonalOffer : UserOffer {
    // How long the offer stays open once made.
    float durationHours = 24;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        UserOffer::Fields(self, visit);
        visit("durationHours", self.durationHours);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

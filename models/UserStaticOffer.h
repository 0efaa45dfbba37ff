#pragma once

#include "models/UserOffer.h"
#include "models/utility/RecordFields.h"

#include <cstdint>

namespace Lumio::Shared::Models {

// An offer open to every player between two instants (UTC milliseconds).
struct UserStaticOffer : UserOffer {
    std::int64_t startUtc = 0;
    std::int64_t endUtc = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        UserOffer::Fields(self, visit);
        visit("startUtc", self.startUtc);
        visit("endUtc", self.endUtc);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

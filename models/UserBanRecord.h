#pragma once

#include "models/RecordFields.h"

#include <cstdint>
#include <string>

namespace Lumio::Shared::Models {

// A ban of the account; `message` is a localisation key or plain text, empty for the default text.
struct UserBanRecord {
    std::int64_t startUtc = 0;
    std::int64_t endUtc = 0;
    std::string message;

    // In force strictly between its two instants.
    bool IsInForce(std::int64_t now) const { return startUtc < now && now < endUtc; }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("startUtc", self.startUtc);
        visit("endUtc", self.endUtc);
        visit("message", self.message);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

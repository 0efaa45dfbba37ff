#pragma once

#include "models/utility/RecordFields.h"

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
        visit("startUtc", self.startUtc, Lumio::Utility::Key(1));
        visit("endUtc", self.endUtc, Lumio::Utility::Key(2));
        visit("message", self.message, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

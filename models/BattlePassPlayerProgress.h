#pragma once

#include "models/RecordFields.h"

#include <cstdint>
#include <string>

namespace Lumio::Shared::Models {

// Battle-pass progress; tiers are claimed in order, so every tier up to a claimed index is claimed.
struct BattlePassPlayerProgress {
    std::string battlePassId;
    std::string fallbackSourceId;
    bool isPremium = false;
    std::int32_t claimedFreeIdx = -1;
    std::int32_t claimedPremiumIdx = -1;
    std::int64_t utcValidUntil = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("battlePassId", self.battlePassId);
        visit("fallbackSourceId", self.fallbackSourceId);
        visit("isPremium", self.isPremium);
        visit("claimedFreeIdx", self.claimedFreeIdx);
        visit("claimedPremiumIdx", self.claimedPremiumIdx);
        visit("utcValidUntil", self.utcValidUntil);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

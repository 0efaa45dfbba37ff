#pragma once

#include "models/utility/RecordFields.h"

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
        visit("battlePassId", self.battlePassId, Lumio::Utility::Key(1));
        visit("fallbackSourceId", self.fallbackSourceId, Lumio::Utility::Key(6));
        visit("isPremium", self.isPremium, Lumio::Utility::Key(2));
        visit("claimedFreeIdx", self.claimedFreeIdx, Lumio::Utility::Key(3));
        visit("claimedPremiumIdx", self.claimedPremiumIdx, Lumio::Utility::Key(4));
        visit("utcValidUntil", self.utcValidUntil, Lumio::Utility::Key(5));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

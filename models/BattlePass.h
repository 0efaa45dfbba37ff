#pragma once

#include "models/DropBucket.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Lumio::Shared::Models {

struct BattlePassDateRange {
    std::int64_t fromUtc = 0;
    std::int64_t toUtc = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("fromUtc", self.fromUtc);
        visit("toUtc", self.toUtc);
    }
    LUMIO_VISIT_FIELDS
};

struct BattlePassRewardItem {
    std::string id;
    std::int32_t amount = 1;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("id", self.id);
        visit("amount", self.amount);
    }
    LUMIO_VISIT_FIELDS
};

// One tier: the keys it needs and its two rewards.
struct BattlePassTire {
    std::int32_t keys = 0;
    BattlePassRewardItem free;
    BattlePassRewardItem premium;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("keys", self.keys);
        visit("free", self.free);
        visit("premium", self.premium);
    }
    LUMIO_VISIT_FIELDS
};

// One battle-pass season (an entry of "battle_pass_seasons").
struct BattlePass {
    std::string id;
    std::string bannerUrl;
    std::string premiumBackgroundColor;
    std::string freeBackgroundColor;
    // Keys for each extra tier beyond the last.
    std::int32_t keysPerExtraTire = 0;
    float benefitsValue = 0; // backend only
    std::vector<BattlePassDateRange> timeRanges;
    std::vector<BattlePassTire> tires;
    std::vector<DropBucket> extraTires;
    std::vector<std::string> fallbackIfInventoryContainsAny; // backend only
    std::vector<std::string> fallbackIds;                    // backend only

    bool HasExtraTires() const { return keysPerExtraTire > 0 && !extraTires.empty(); }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("id", self.id);
        visit("bannerUrl", self.bannerUrl);
        visit("premiumBackgroundColor", self.premiumBackgroundColor);
        visit("freeBackgroundColor", self.freeBackgroundColor);
        visit("keysPerExtraTire", self.keysPerExtraTire);
        visit("benefitsValue", self.benefitsValue);
        visit("timeRanges", self.timeRanges);
        visit("tires", self.tires);
        visit("extraTires", self.extraTires);
        visit("fallbackIfInventoryContainsAny", self.fallbackIfInventoryContainsAny);
        visit("fallbackIds", self.fallbackIds);
    }
    LUMIO_VISIT_FIELDS
};

// Backend model of "battle_pass_dates".
struct BattlePassDate {
    std::string id;
    std::int64_t validUntil = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("id", self.id);
        visit("validUntil", self.validUntil);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

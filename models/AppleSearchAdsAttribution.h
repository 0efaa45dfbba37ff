#pragma once

#include "models/RecordFields.h"

#include <string>

namespace Lumio::Shared::Models {

// Search-advert attribution, carried for the backend.
struct AppleSearchAdsAttribution {
    std::string campaign;
    std::string adGroup;
    std::string ad;
    std::string keyword;
    float cpi = 0;
    float dayDelta = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("campaign", self.campaign);
        visit("adGroup", self.adGroup);
        visit("ad", self.ad);
        visit("keyword", self.keyword);
        visit("cpi", self.cpi);
        visit("dayDelta", self.dayDelta);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

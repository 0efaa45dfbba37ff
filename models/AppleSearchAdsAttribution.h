#pragma once

#include "models/utility/RecordFields.h"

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
        visit("campaign", self.campaign, Lumio::Utility::Key(0));
        visit("adGroup", self.adGroup, Lumio::Utility::Key(1));
        visit("ad", self.ad, Lumio::Utility::Key(2));
        visit("keyword", self.keyword, Lumio::Utility::Key(3));
        visit("cpi", self.cpi, Lumio::Utility::Key(4));
        visit("dayDelta", self.dayDelta, Lumio::Utility::Key(15));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

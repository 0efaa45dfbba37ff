#pragma once

#include "models/TheoreticalItem.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <vector>

namespace Lumio::Shared::Models {

// Title-data store-offer settings ("settings_offers").
struct OfferSettings {
    std::int32_t maxPersonalOffersInShop = 3;
    std::int32_t maxStaticOffersInShop = 3;
    // Seconds a store-pack thumbnail is shown.
    float thumbnailDuration = 3.5f;
    // Seconds after an offer pop-up before the next.
    std::int32_t minDelayBetweenPopUpOffers = 60;
    // Minutes between successive special-offer pop-ups.
    std::vector<std::int32_t> specialOfferPopUpIntervals{10, 5};
    bool showFriendInviteThumbnail = true;                                       // obsolete
    std::vector<std::int32_t> friendInvitePopUpIntervals{10, 1440, 1440, 10080}; // obsolete
    std::vector<TheoreticalItem> joinedFriendReward{TheoreticalItem("CO", "currency", 1000),
                                                    TheoreticalItem("b_key_doubler", "booster", 50),
                                                    TheoreticalItem("c_wooden", "chest", 1)}; // obsolete

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("maxPersonalOffersInShop", self.maxPersonalOffersInShop);
        visit("maxStaticOffersInShop", self.maxStaticOffersInShop);
        visit("thumbnailDuration", self.thumbnailDuration);
        visit("minDelayBetweenPopUpOffers", self.minDelayBetweenPopUpOffers);
        visit("specialOfferPopUpIntervals", self.specialOfferPopUpIntervals);
        visit("showFriendInviteThumbnail", self.showFriendInviteThumbnail);
        visit("friendInvitePopUpIntervals", self.friendInvitePopUpIntervals);
        visit("joinedFriendReward", self.joinedFriendReward);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

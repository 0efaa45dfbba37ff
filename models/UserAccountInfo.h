#pragma once

#include "models/CountryCode.h"
#include "models/RecordFields.h"

#include <cstdint>
#include <string>

namespace Lumio::Shared::Models {

// The account and its linked sign-ins (a method is linked when its id is not empty). `id` is retired.
struct UserAccountInfo {
    std::string id;
    CountryCode country = CountryCode::Unknown;
    std::int64_t createdUtc = 0;
    std::string email;
    std::string facebookId;
    std::string customId;
    std::string androidId;
    std::string iosId;
    std::string gameCenterId;
    std::string playGamesId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("id", self.id);
        visit("country", self.country);
        visit("createdUtc", self.createdUtc);
        visit("email", self.email);
        visit("facebookId", self.facebookId);
        visit("customId", self.customId);
        visit("androidId", self.androidId);
        visit("iosId", self.iosId);
        visit("gameCenterId", self.gameCenterId);
        visit("playGamesId", self.playGamesId);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

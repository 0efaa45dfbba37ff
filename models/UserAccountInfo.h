#pragma once

#include "models/CountryCode.h"
#include "models/utility/RecordFields.h"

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
        visit("id", self.id, Lumio::Utility::Key(0));
        visit("country", self.country, Lumio::Utility::Key(1));
        visit("createdUtc", self.createdUtc, Lumio::Utility::Key(2));
        visit("email", self.email, Lumio::Utility::Key(3));
        visit("facebookId", self.facebookId, Lumio::Utility::Key(4));
        visit("customId", self.customId, Lumio::Utility::Key(5));
        visit("androidId", self.androidId, Lumio::Utility::Key(6));
        visit("iosId", self.iosId, Lumio::Utility::Key(7));
        visit("gameCenterId", self.gameCenterId, Lumio::Utility::Key(8));
        visit("playGamesId", self.playGamesId, Lumio::Utility::Key(9));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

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
        visit("id", self.id, Utility::Key(0));
        visit("country", self.country, Utility::Key(1));
        visit("createdUtc", self.createdUtc, Utility::Key(2));
        visit("email", self.email, Utility::Key(3));
        visit("facebookId", self.facebookId, Utility::Key(4));
        visit("customId", self.customId, Utility::Key(5));
        visit("androidId", self.androidId, Utility::Key(6));
        visit("iosId", self.iosId, Utility::Key(7));
        visit("gameCenterId", self.gameCenterId, Utility::Key(8));
        visit("playGamesId", self.playGamesId, Utility::Key(9));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

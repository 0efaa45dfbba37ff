#pragma once

#include "models/RoomPrivacy.h"
#include "models/VoiceChatOption.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Lumio::Shared::Models {

// Title-data custom-room settings ("settings_room"). Without a document every offer list is empty.
struct RoomSettings {
    std::int32_t searchResultPerPage = 30;
    float repeatTheSearchDelay = 20;
    float searchCacheMaxAge = 15;
    std::int32_t minPlayers = 2;
    std::int32_t minPlayersPerTeam = 1;
    std::vector<std::string> modes;
    std::vector<std::string> scenes;
    // Hero-level caps as RoomModel::heroMaxLvl reads them: -1 balanced, 0 no cap, else the highest level.
    std::vector<std::int32_t> heroLevel;
    std::vector<VoiceChatOption> voiceChat;
    std::vector<RoomPrivacy> privacy;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("searchResultPerPage", self.searchResultPerPage);
        visit("repeatTheSearchDelay", self.repeatTheSearchDelay);
        visit("searchCacheMaxAge", self.searchCacheMaxAge);
        visit("minPlayers", self.minPlayers);
        visit("minPlayersPerTeam", self.minPlayersPerTeam);
        visit("modes", self.modes);
        visit("scenes", self.scenes);
        visit("heroLevel", self.heroLevel);
        visit("voiceChat", self.voiceChat);
        visit("privacy", self.privacy);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

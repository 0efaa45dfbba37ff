#pragma once

#include "models/MinMaxInt.h"
#include "models/utility/RecordFields.h"

#include <cstdint>

namespace Lumio::Shared::Models {

// Title-data trophy settings ("settings_trophy"): trophy change per match and the trophies bots get.
struct TrophySettings {
    std::int32_t eloKFactor = 20;
    float eloIndividualToTeamFactor = 0.5f;
    MinMaxInt eloWinClamp{-100, 100};
    MinMaxInt eloDrawClamp{-100, 100};
    MinMaxInt eloLoseClamp{-100, 100};
    float generateBotTrophyMultiplier = 1;
    MinMaxInt generateBotTrophyRange{0, 350};

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("eloKFactor", self.eloKFactor);
        visit("eloIndividualToTeamFactor", self.eloIndividualToTeamFactor);
        visit("eloWinClamp", self.eloWinClamp);
        visit("eloDrawClamp", self.eloDrawClamp);
        visit("eloLoseClamp", self.eloLoseClamp);
        visit("generateBotTrophyMultiplier", self.generateBotTrophyMultiplier);
        visit("generateBotTrophyRange", self.generateBotTrophyRange);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

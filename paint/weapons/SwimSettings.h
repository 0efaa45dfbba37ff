#pragma once
// Swimming speed and time limit per territory, and jumping out of the surface (key "swim").

#include "models/utility/RecordFields.h"
#include "paint/weapons/InkTerritory.h"

#include <cstdint>
#include <vector>

namespace Vorn::Gameplay::Weapons {

struct SwimSettings {
    struct Territory {
        float speed = 1;        // metres per second along the surface
        float maxDuration = -1; // seconds; negative: no limit

        template <class Self, class Visit>
        static void Fields(Self& self, Visit& visit) {
            visit("speed", self.speed);
            visit("maxDuration", self.maxDuration);
        }
        LUMIO_VISIT_FIELDS
    };

    struct Jump {
        std::int32_t maxCount = 2; // 0 or less: no jumping out
        float height = 2.5f;
        float timeToApex = 0.6f;
        float cutOffGravity = 2;
        float controlAcceleration = 5;
        float controlMaxSpeed = 5;
        std::vector<InkTerritory> territories{InkTerritory::Ally}; // where a jump out may start

        template <class Self, class Visit>
        static void Fields(Self& self, Visit& visit) {
            visit("maxCount", self.maxCount);
            visit("height", self.height);
            visit("timeToApex", self.timeToApex);
            visit("cutOffGravity", self.cutOffGravity);
            visit("controlAcceleration", self.controlAcceleration);
            visit("controlMaxSpeed", self.controlMaxSpeed);
            visit("territories", self.territories);
        }
        LUMIO_VISIT_FIELDS
    };

    Territory ally{5, -1};
    Territory unpainted;
    Territory opponent;
    Jump jump;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("ally", self.ally);
        visit("unpainted", self.unpainted);
        visit("opponent", self.opponent);
        visit("jump", self.jump);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Weapons

/*
 * Holds the roller's tuning in two nested records, hit for the lunge and paint for the strip, with
 * defaults that stand until a visitor writes other values. Each Fields names the members of its
 * own level only, so a new member also needs a visit line there to be reached by key.
 */
#pragma once
// The roller's lunge and the strip it paints (key "roller").

#include "paint/weapons/SettingsTypes.h"

namespace Vorn::Gameplay::Weapons {

struct RollerSettings {
    struct Hit {
        float damageMultiplier = 3;
        float duration = 0.15f; // attack colliders active per lunge
        float interval = 0.35f; // pause before the next lunge

        template <class Self, class Visit>
        static void Fields(Self& self, Visit& visit) {
            visit("damageMultiplier", self.damageMultiplier);
            visit("duration", self.duration);
            visit("interval", self.interval);
        }
        LUMIO_VISIT_FIELDS
    };

    struct Paint {
        float inkConsumptionPerSqMeter = 2;
        float radius = 0.45f;
        // With the defaults the strip's ends lie 1 apart along x, from -0.5 to 0.5, centred on the
        // local origin.
        Float3 startPos{-0.5f, 0, 0}; // painter's local space
        Float3 endPos{0.5f, 0, 0};
        float distanceInterval = 0.1f;
        float timeInterval = 0.03f;

        template <class Self, class Visit>
        static void Fields(Self& self, Visit& visit) {
            visit("inkConsumptionPerSqMeter", self.inkConsumptionPerSqMeter);
            visit("radius", self.radius);
            visit("startPos", self.startPos);
            visit("endPos", self.endPos);
            visit("distanceInterval", self.distanceInterval);
            visit("timeInterval", self.timeInterval);
        }
        LUMIO_VISIT_FIELDS
    };

    Hit hit;
    Paint paint;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("hit", self.hit);
        visit("paint", self.paint);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Weapons

#pragma once
// The ground trail a projectile paints under its flight (key "projectile_ground_trail").

#include "models/utility/RecordFields.h"

namespace Vorn::Gameplay::Weapons {

struct ProjectileGroundTrailSettings {
    float maxGroundHeight = 2;
    float radius = 0.8f;
    float inkConsumptionPerTrailMeter = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("maxGroundHeight", self.maxGroundHeight);
        visit("radius", self.radius);
        visit("inkConsumptionPerTrailMeter", self.inkConsumptionPerTrailMeter);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Weapons

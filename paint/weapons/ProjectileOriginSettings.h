#pragma once
// The random spread of a shot's direction while painting and while focusing (key "projectile_origin").

#include "models/utility/RecordFields.h"

namespace Vorn::Gameplay::Weapons {

struct ProjectileOriginSettings {
    // Angles in degrees.
    struct Spread {
        float horizontal = 0;
        float vertical = 0;

        template <class Self, class Visit>
        static void Fields(Self& self, Visit& visit) {
            visit("horizontal", self.horizontal);
            visit("vertical", self.vertical);
        }
        LUMIO_VISIT_FIELDS
    };

    Spread paintingSpread;
    Spread focusingSpread;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("paintingSpread", self.paintingSpread);
        visit("focusingSpread", self.focusingSpread);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Weapons

#pragma once
// The paint burst around a hero knocked out by paint (key "ko_explosion").

#include "models/utility/RecordFields.h"

namespace Vorn::Gameplay::Weapons {

struct KnockOutExplosionSettings {
    float radius = 5;
    float duration = 0.15f;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("radius", self.radius);
        visit("duration", self.duration);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Weapons

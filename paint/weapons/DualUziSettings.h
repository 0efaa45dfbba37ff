#pragma once
// The dual uzi's firing rate and ink per shot (key "dual_uzi").

#include "models/utility/RecordFields.h"

namespace Vorn::Gameplay::Weapons {

struct DualUziSettings {
    float shootInterval = 0.05f;
    float inkConsumptionPerShoot = 1;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("shootInterval", self.shootInterval);
        visit("inkConsumptionPerShoot", self.inkConsumptionPerShoot);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Weapons

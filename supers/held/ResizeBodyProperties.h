#pragma once
// The resize's tuning, read from the "properties" of its Super configuration (keys are the field names;
// a missing key keeps the default).

#include "models/utility/RecordFields.h"

namespace Vorn::Gameplay::Super {

struct ResizeBodyProperties {
    /// While big, the hero gains no Super energy.
    bool disableEnergyCollectionWhenScaled = true;
    /// Body scale while big; the physics body is keyed by it rounded to two decimals.
    float scale = 2.0f;
    /// Factor on the hero's attack while big.
    float attackMultiplier = 2.0f;

    /// Non-finite values go back to the defaults, and so do a scale that is not positive (no body can be
    /// built at it) and a negative factor.
    void Sanitise();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("disableEnergyCollectionWhenScaled", self.disableEnergyCollectionWhenScaled);
        visit("scale", self.scale);
        visit("attackMultiplier", self.attackMultiplier);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Super

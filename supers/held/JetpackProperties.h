#pragma once
// The jetpack's tuning, read from the "properties" of its Super configuration (keys are the field names;
// a missing key keeps the default).

#include "models/utility/RecordFields.h"

namespace Vorn::Gameplay::Super {

struct JetpackProperties {
    /// Per second: how fast the thrust moves towards its goal while the Super is held.
    float thrustAccelSpeed = 1.5f;
    /// Per second: how fast the thrust moves towards its goal while the Super is let go.
    float thrustDecelSpeed = 1.5f;
    /// Metres above the ground under the breast from which holding the Super drives the thrust down.
    float maxAltitude = 5.0f;
    /// Metres per second: the steering speed at full input and the vertical speed at thrust 1 and -1.
    float flySpeed = 5.0f;

    /// Non-finite and negative values go back to the defaults.
    void Sanitise();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("thrustAccelSpeed", self.thrustAccelSpeed);
        visit("thrustDecelSpeed", self.thrustDecelSpeed);
        visit("maxAltitude", self.maxAltitude);
        visit("flySpeed", self.flySpeed);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Super

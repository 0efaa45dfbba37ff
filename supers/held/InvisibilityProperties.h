#pragma once
// The invisibility's tuning, read from the "properties" of its Super configuration (keys are the field
// names; a missing key keeps the default).

#include "models/utility/RecordFields.h"

namespace Vorn::Gameplay::Super {

struct InvisibilityProperties {
    /// While invisible, the hero gains no Super energy.
    bool disableEnergyCollectionWhenInvisible = true;
    /// Seconds of the fade between fully shown and fully faded.
    float dissolveDuration = 0.7f;
    /// Seconds of faint visibility to everybody after the hero lands a hit.
    float spottedDuration = 1.0f;

    /// Non-finite values go back to the defaults, as do a fade that is not above zero and a negative
    /// spotted time.
    void Sanitise();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("disableEnergyCollectionWhenInvisible", self.disableEnergyCollectionWhenInvisible);
        visit("dissolveDuration", self.dissolveDuration);
        visit("spottedDuration", self.spottedDuration);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Super

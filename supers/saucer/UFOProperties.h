#pragma once
// The flying saucer's tuning, read from the "properties" of its Super configuration (keys are the field
// names; a missing key keeps the default).

#include "models/utility/RecordFields.h"

namespace Vorn::Gameplay::Super {

struct UFOProperties {
    /// While flying, the hero gains no Super energy.
    bool disableEnergyCollectionWhenActive = true;
    /// Horizontal flight speed, units per second.
    float xzSpeed = 8.0f;
    /// Climb and sink speed, units per second.
    float ySpeed = 5.0f;
    /// Carried by the configuration; nothing reads it.
    float maxDistanceFromBorders = 2.5f;
    /// Healthy heroes can be lifted (knocked-out ones always can).
    bool pickUpHealthyPlayers = true;
    /// Team mates can be lifted.
    bool pickUpTeammates = false;

    /// Non-finite and negative speeds go back to the defaults.
    void Sanitise();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("disableEnergyCollectionWhenActive", self.disableEnergyCollectionWhenActive);
        visit("xzSpeed", self.xzSpeed);
        visit("ySpeed", self.ySpeed);
        visit("maxDistanceFromBorders", self.maxDistanceFromBorders);
        visit("pickUpHealthyPlayers", self.pickUpHealthyPlayers);
        visit("pickUpTeammates", self.pickUpTeammates);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Super

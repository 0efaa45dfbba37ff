#pragma once

#include "models/utility/RecordFields.h"

namespace Lumio::Shared::Models {

// Energy for the Super bar gained per event, and what one use step of a Super consumes.
struct EnergyConfig {
    float punchValue = 5;
    float headbuttValue = 6.5f;
    float kickValue = 6.5f;
    float thrownObjectValue = 8;
    float knockOutValue = 16;
    float killValue = 24;
    float gotKnockedOutValue = 0;
    float damageReceivedValue = 0;
    float energyConsumption = 5;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("punchValue", self.punchValue);
        visit("headbuttValue", self.headbuttValue);
        visit("kickValue", self.kickValue);
        visit("thrownObjectValue", self.thrownObjectValue);
        visit("knockOutValue", self.knockOutValue);
        visit("killValue", self.killValue);
        visit("gotKnockedOutValue", self.gotKnockedOutValue);
        visit("damageReceivedValue", self.damageReceivedValue);
        visit("energyConsumption", self.energyConsumption);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

#pragma once

#include "models/utility/RecordFields.h"

#include <string>

namespace Lumio::Shared::Models {

// Title-data wheelspin switch and colours ("settings_wheelspin"). Colours are HTML notation; an empty or
// unreadable one leaves the scene's own colour.
struct WheelspinSettings {
    bool enabled = false;
    std::string studioBackgroundColor;
    std::string wallsColor;
    std::string pointerColor;
    std::string oddSlotColor;
    std::string evenSlotColor;
    std::string selectedSlotColor;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("enabled", self.enabled);
        visit("studioBackgroundColor", self.studioBackgroundColor);
        visit("wallsColor", self.wallsColor);
        visit("pointerColor", self.pointerColor);
        visit("oddSlotColor", self.oddSlotColor);
        visit("evenSlotColor", self.evenSlotColor);
        visit("selectedSlotColor", self.selectedSlotColor);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

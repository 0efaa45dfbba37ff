#pragma once

#include "models/utility/RecordFields.h"

#include <cstdint>

namespace Lumio::Shared::Models {

struct SuperpowerUIConfig {
    enum class SuperButtonType : std::int32_t { None = 10, Button = 0, Toggle = 1 };

    SuperButtonType buttonType = SuperButtonType::Button;
    bool initialState = false;
    bool useReadyButton = false;
    bool lockToggle = false;
    std::int32_t energyBarSegmentCount = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("buttonType", self.buttonType);
        visit("initialState", self.initialState);
        visit("useReadyButton", self.useReadyButton);
        visit("lockToggle", self.lockToggle);
        visit("energyBarSegmentCount", self.energyBarSegmentCount);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

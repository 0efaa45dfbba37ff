#pragma once

#include "models/WheelspinSlot.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Lumio::Shared::Models {

// Backend model of one wheel: its places and the advert and gem prices by spin number.
struct WheelspinPreset {
    std::vector<WheelspinSlot> slots = std::vector<WheelspinSlot>(8);
    std::optional<WheelspinSlot> fallback;
    std::vector<std::int32_t> requiredAds{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<std::int32_t> requiredGems{10, 20, 30, 40, 50, 60, 70, 80};

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("slots", self.slots);
        visit("fallback", self.fallback);
        visit("requiredAds", self.requiredAds);
        visit("requiredGems", self.requiredGems);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

#pragma once
// How far and at what a weapon's aim ray looks (key "aim").

#include "paint/weapons/SettingsTypes.h"

#include <cstdint>

namespace Vorn::Gameplay::Weapons {

struct AimSettings {
    // Which heroes the aim may focus on; a bit set.
    enum class FocusTargets : std::int32_t { None = 0, Opponents = 1, Teammates = 2 };

    float maxRaycastDistance = 20;
    Engine::LayerMask layerMask;
    FocusTargets focusTargets = FocusTargets::None;

    // True when `flag` and focusTargets share a bit.
    bool IsFocusTargetSet(FocusTargets flag) const {
        return (static_cast<std::int32_t>(focusTargets) & static_cast<std::int32_t>(flag)) != 0;
    }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("maxRaycastDistance", self.maxRaycastDistance);
        visit("layerMask", self.layerMask);
        visit("focusTargets", self.focusTargets);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Weapons

#pragma once
// The spread and pellet count of a shotgun shot (key "shotgun").

#include "models/utility/RecordFields.h"

#include <cstdint>

namespace Vorn::Gameplay::Weapons {

struct ShotgunSettings {
    float spreadRadius = 2.5f;
    std::int32_t projectilesPerShot = 12;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("spreadRadius", self.spreadRadius);
        visit("projectilesPerShot", self.projectilesPerShot);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Weapons

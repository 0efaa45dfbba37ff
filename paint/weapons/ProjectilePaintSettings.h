#pragma once
// How much a projectile's hit paints (key "projectile_paint").

#include "models/utility/RecordFields.h"

namespace Vorn::Gameplay::Weapons {

struct ProjectilePaintSettings {
    float gridSize = 0.65f;    // radius painted in the grids around a hit
    float paintSize = 1;       // size of the visual splat
    float normalMaxAngle = 90; // degrees between a point's normal and the hit normal, exclusive

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("gridSize", self.gridSize);
        visit("paintSize", self.paintSize);
        visit("normalMaxAngle", self.normalMaxAngle);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Weapons

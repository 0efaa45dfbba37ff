#pragma once
// How much a projectile's hit paints (key "projectile_paint").

#include "engine/core/FieldTable.h"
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

    /// The same values as designer fields (a projectile look's own settings).
    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable()
                                      .Field("gridSize", &ProjectilePaintSettings::gridSize)
                                      .Field("paintSize", &ProjectilePaintSettings::paintSize)
                                      .Field("normalMaxAngle", &ProjectilePaintSettings::normalMaxAngle);
        return table;
    }
};

} // namespace Vorn::Gameplay::Weapons

#pragma once
// The bomber's tuning, read from the "properties" of its Super configuration (keys are the field names;
// a missing key keeps its default).

#include "models/utility/RecordFields.h"

#include <cstdint>

namespace Vorn::Gameplay::Super {

struct BomberProperties {
    /// Bombs one owner may have lying armed or burning at once.
    std::int32_t maxSpawnedCount = 5;
    /// Radius of the sphere that sets a bomb off.
    float triggerRadius = 1.8f;
    /// Blast radius in metres; a hero exactly this far is hit.
    float explosionRadius = 2.3f;
    float explosionForce = 1000.0f;
    /// Seconds of fuse between trigger and blast.
    float explosionDelay = 1.8f;
    /// Factor on the owner's attack value for the blast damage.
    float attackMultiplier = 2.0f;
    /// Seconds a blasted hero cannot act.
    float dizzinessDuration = 1.5f;

    /// Non-finite or negative values, and a negative count, go back to the defaults.
    void Sanitise();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("maxSpawnedCount", self.maxSpawnedCount);
        visit("triggerRadius", self.triggerRadius);
        visit("explosionRadius", self.explosionRadius);
        visit("explosionForce", self.explosionForce);
        visit("explosionDelay", self.explosionDelay);
        visit("attackMultiplier", self.attackMultiplier);
        visit("dizzinessDuration", self.dizzinessDuration);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Super

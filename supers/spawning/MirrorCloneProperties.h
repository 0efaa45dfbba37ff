#pragma once
// The mirror clone's tuning, read from the "properties" of its Super configuration (keys are the field
// names; a missing key keeps its default).

#include "models/utility/RecordFields.h"

namespace Vorn::Gameplay::Super {

struct MirrorCloneProperties {
    /// Clone records (and so clones at once) per owner; a start-up makes at most MaxRecordsPerStart.
    int maxCloneCount = 3;
    /// Seconds in which ageing takes a clone's full hitpoints.
    float maxLifetime = 30.0f;
    /// The clone's hero level is the owner's plus spawnLvl (else spawnLvl alone).
    bool relativeSpawnLvl = true;
    /// Level, or level offset, of the clone's hero; the result is clamped to 0..9.
    int spawnLvl = 0;

    static constexpr int MaxRecordsPerStart = 10;

    /// A lifetime that is not a positive finite number goes back to its default; a negative count to 0.
    void Sanitise();
    /// The clone's hero level for an owner of `ownerLevel`.
    int CloneLevel(int ownerLevel) const;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("maxCloneCount", self.maxCloneCount);
        visit("maxLifetime", self.maxLifetime);
        visit("relativeSpawnLvl", self.relativeSpawnLvl);
        visit("spawnLvl", self.spawnLvl);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Super

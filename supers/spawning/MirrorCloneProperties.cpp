/*
 * Brings loaded tuning into usable ranges and works out the clone's level.
 */
#include "supers/spawning/MirrorCloneProperties.h"

#include "supers/PropertyRules.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Gameplay::Super {

void MirrorCloneProperties::Sanitise() {
    const MirrorCloneProperties defaults;
    KeepUsable(maxLifetime, defaults.maxLifetime, Usable::Positive);
    maxCloneCount = std::max(maxCloneCount, 0);
}

// The sum is taken in long long so that it cannot overflow: owner 7 with offset 4 gives 11,
// clamped to 9.
int MirrorCloneProperties::CloneLevel(int ownerLevel) const {
    const long long level = relativeSpawnLvl ? static_cast<long long>(ownerLevel) + spawnLvl : spawnLvl;
    return static_cast<int>(std::clamp<long long>(level, 0, 9));
}

} // namespace Vorn::Gameplay::Super

#include "paint/weapons/BucketRandomSampler.h"

#include "engine/math/Random.h"

#include <algorithm>

namespace Vorn::Gameplay::Weapons {

int BucketRandomSampler::GetRandomIndex(std::size_t count, float realTimeNow) {
    if (count == 0) {
        return -1;
    }
    const int items = static_cast<int>(count);
    if (realTimeNow > nextSwitchTime) {
        nextSwitchTime = realTimeNow + bucketSwitchInterval;
        // The window may start at the last place it fits, so the last looks are drawn too.
        offset = bucketSize >= items ? 0 : Engine::Random::Range(0, items - bucketSize + 1);
    }
    const int window = std::min(std::max(bucketSize, 1), items - offset);
    return offset + Engine::Random::Range(0, window);
}

} // namespace Vorn::Gameplay::Weapons

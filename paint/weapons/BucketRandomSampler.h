#pragma once
// Which look a client's shot wears: for a couple of seconds at a time its shots vary among a few neighbouring
// looks, then the window moves. Local to each client and drawn unseeded: it never touches a shot's flight.

#include <cstddef>
#include <limits>

namespace Vorn::Gameplay::Weapons {

class BucketRandomSampler {
public:
    /// The index of the look for a shot now, among `count` looks; -1 for none.
    int GetRandomIndex(std::size_t count, float realTimeNow);

    int bucketSize = 3;
    float bucketSwitchInterval = 2.0f;
    int offset = 0;
    float nextSwitchTime = std::numeric_limits<float>::lowest();
};

} // namespace Vorn::Gameplay::Weapons

#pragma once

// The range source of processes without the engine: one Random under a lock. The float range maps the
// top 24 bits of one output onto [0, 1] (both ends reachable) and scales it to [min, max], kept inside
// the bounds against rounding.

#include "models/utility/IRangeSource.h"
#include "models/utility/Random.h"

#include <cstdint>
#include <mutex>

namespace Lumio::Utility {

class DefaultRangeSource final : public IRangeSource {
public:
    explicit DefaultRangeSource(std::int32_t seed);

    int Range(int min, int max) override;
    float Range(float min, float max) override;

private:
    std::mutex lock_;
    Random random_;
};

} // namespace Lumio::Utility

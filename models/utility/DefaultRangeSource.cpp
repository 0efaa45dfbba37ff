#include "models/utility/DefaultRangeSource.h"

#include <algorithm>

namespace Lumio::Utility {

DefaultRangeSource::DefaultRangeSource(std::int32_t seed) : random_(seed) {}

int DefaultRangeSource::Range(int min, int max) {
    const std::lock_guard<std::mutex> lock(lock_);
    return random_.Next(min, max);
}

float DefaultRangeSource::Range(float min, float max) {
    std::uint32_t bits = 0;
    {
        const std::lock_guard<std::mutex> lock(lock_);
        bits = random_.NextUInt32() >> 8;
    }
    const float unit = static_cast<float>(bits) / 16777215.0f;
    const float value = min + (max - min) * unit;
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

} // namespace Lumio::Utility

#pragma once

// The game-wide random source behind RandomGenerator::Range and RandomString. The engine plugs its global
// generator in at start; the backend and the tests run on DefaultRangeSource. Called from any thread.

namespace Lumio::Utility {

class IRangeSource {
public:
    virtual ~IRangeSource() = default;

    // Uniform on [min, max), max excluded; min when max <= min.
    virtual int Range(int min, int max) = 0;
    // Uniform between min and max, both included.
    virtual float Range(float min, float max) = 0;
};

} // namespace Lumio::Utility

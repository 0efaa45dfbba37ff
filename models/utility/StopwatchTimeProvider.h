#pragma once

#include "models/utility/ITImeProvider.h"

#include <chrono>

namespace Lumio::Utility {

// Seconds since its own construction on a high-resolution monotonic stopwatch; thread-safe.
class StopwatchTimeProvider : public ITImeProvider {
public:
    StopwatchTimeProvider() : stopwatch(std::chrono::steady_clock::now()) {}

    double GetTime() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - stopwatch).count();
    }

private:
    const std::chrono::steady_clock::time_point stopwatch; // the moment the stopwatch started
};

} // namespace Lumio::Utility

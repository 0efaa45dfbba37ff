#pragma once
// Shared helpers of the networking tests: frames stepped until a condition holds, with a frame limit.

#include "engine/core/Application.h"
#include "netcode/NetworkTime.h"

#include <chrono>
#include <thread>

namespace Netcode::Testing {

/// Steps frames until `done` is true or the limit is reached; loopback packets need a moment of real time,
/// so each frame yields briefly.
template <class F>
bool StepUntil(F&& done, int maxFrames = 3000, float delta = 1.0f / 60.0f) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) {
            return true;
        }
        Engine::Application::Step(delta);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
}

inline void StepFrames(int frames, float delta = 1.0f / 60.0f) {
    for (int i = 0; i < frames; ++i) {
        Engine::Application::Step(delta);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

/// Replaces the library's local clock for a scope.
class LocalClockScope {
public:
    explicit LocalClockScope(Engine::Func<double> clock) { NetworkTime::SetLocalClock(std::move(clock)); }
    ~LocalClockScope() { NetworkTime::SetLocalClock({}); }
    LocalClockScope(const LocalClockScope&) = delete;
    LocalClockScope& operator=(const LocalClockScope&) = delete;
};

} // namespace Netcode::Testing

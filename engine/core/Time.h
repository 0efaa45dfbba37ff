#pragma once
// The engine's clocks. Advanced once per frame by the frame driver; constant within a frame. Inside a
// fixed step, time and deltaTime read the fixed-step clock (fixedTime, fixedDeltaTime), and unscaledTime and
// unscaledDeltaTime its unscaled one (fixedUnscaledTime, fixedUnscaledDeltaTime). Main thread.

#include "engine/core/Delegate.h"

#include <cstdint>

namespace Engine {

class Time {
public:
    /// Game time in seconds: scaled, clamped per frame by maximumDeltaTime.
    static float time();
    static double timeAsDouble();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float fixedTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    /// Unscaled time at the start of the current (or last) fixed step: when game time reached the step.
    static float fixedUnscaledTime();
    static float fixedUnscaledDeltaTime();
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    /// 1 by default; 0 stops game time, fixed steps and game-time waits (frames and real time go on).
    static float timeScale();
    static void SetTimeScale(float scale);
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    /// Game time since the last scene load.
    static float timeSinceLevelLoad();
    /// Frames begun since start; the first frame is 1.
    static std::int32_t frameCount();
    static bool inFixedTimeStep();

    /// The current UTC time as Unix milliseconds, from the system clock unless replaced.
    static std::int64_t UtcNowMilliseconds();
    /// Replaces the UTC clock (tests); an empty delegate restores the system clock.
    static void SetUtcClock(Func<std::int64_t> clock);
};

} // namespace Engine

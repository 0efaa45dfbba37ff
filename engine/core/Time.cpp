#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

#include <chrono>

namespace Engine {

namespace {
const TimeState& Clock() {
    return Runtime::Get().clock;
}
} // namespace

float Time::time() {
    return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
    return Clock().inFixedStep ? Clock().fixedTime : Clock().time;
}
float Time::deltaTime() {
    return static_cast<float>(Clock().inFixedStep ? Clock().fixedDeltaTime : Clock().deltaTime);
}
float Time::unscaledTime() {
    return Clock().inFixedStep ? fixedUnscaledTime() : static_cast<float>(Clock().unscaledTime);
}
float Time::unscaledDeltaTime() {
    return Clock().inFixedStep ? fixedUnscaledDeltaTime() : static_cast<float>(Clock().unscaledDeltaTime);
}
float Time::fixedTime() {
    return static_cast<float>(Clock().fixedTime);
}
float Time::fixedDeltaTime() {
    return static_cast<float>(Clock().fixedDeltaTime);
}
void Time::SetFixedDeltaTime(float seconds) {
    if (seconds > 0.0f) {
        Runtime::Get().clock.fixedDeltaTime = seconds;
    }
}
float Time::fixedUnscaledTime() {
    return static_cast<float>(Clock().fixedUnscaledTime);
}
float Time::fixedUnscaledDeltaTime() {
    const auto& c = Clock();
    return static_cast<float>(c.timeScale > 0.0 ? c.fixedDeltaTime / c.timeScale : c.fixedDeltaTime);
}
float Time::maximumDeltaTime() {
    return static_cast<float>(Clock().maximumDeltaTime);
}
void Time::SetMaximumDeltaTime(float seconds) {
    if (seconds > 0.0f) {
        Runtime::Get().clock.maximumDeltaTime = seconds;
    }
}
float Time::timeScale() {
    return static_cast<float>(Clock().timeScale);
}
void Time::SetTimeScale(float scale) {
    Runtime::Get().clock.timeScale = scale < 0.0f ? 0.0 : scale;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(Clock().realtime);
}
double Time::realtimeSinceStartupAsDouble() {
    return Clock().realtime;
}
float Time::timeSinceLevelLoad() {
    return static_cast<float>(Clock().time - Clock().levelLoadTime);
}
std::int32_t Time::frameCount() {
    return Clock().frameCount;
}
bool Time::inFixedTimeStep() {
    return Clock().inFixedStep;
}

std::int64_t Time::UtcNowMilliseconds() {
    const auto& clock = Runtime::Get().utcClock;
    if (clock) {
        return clock();
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Time::SetUtcClock(Func<std::int64_t> clock) {
    Runtime::Get().utcClock = std::move(clock);
}

} // namespace Engine

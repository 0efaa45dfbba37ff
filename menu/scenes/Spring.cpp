/*
 * Steps a damped spring by one fixed time step, velocity first and then value.
 */
#include "menu/scenes/Spring.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Game::Menu {

namespace {
constexpr float kSpringRestThreshold = 0.0001f;
}

void Spring::Update(float stiffness, float damping) {
    const float dt = Engine::Time::fixedDeltaTime();
    // The clamp keeps damping above 1/dt from reversing the velocity: at dt 0.02, damping 60 gives
    // 0, not -0.2.
    velocity = velocity * std::max(0.0f, 1.0f - dt * damping) + dt * (targetValue - value) * stiffness;
    value += velocity * dt;
    if (std::fabs(value - targetValue) < kSpringRestThreshold && std::fabs(velocity) < kSpringRestThreshold) {
        value = targetValue;
        velocity = 0.0f;
    }
}

} // namespace Vorn::Game::Menu

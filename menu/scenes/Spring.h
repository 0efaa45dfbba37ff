#pragma once
// One damped spring on a float, stepped with the physics time step: the value follows its target and
// comes to rest exactly on it.

namespace Vorn::Game::Menu {

class Spring {
public:
    float value = 0.0f;
    /// Rate of change, per second.
    float velocity = 0.0f;
    float targetValue = 0.0f;

    /// One physics step of Time::fixedDeltaTime (read here, so call it from FixedUpdate): semi-implicit
    /// Euler; within 0.0001 of rest in both value and velocity, it snaps onto the target.
    void Update(float stiffness, float damping);
};

} // namespace Vorn::Game::Menu

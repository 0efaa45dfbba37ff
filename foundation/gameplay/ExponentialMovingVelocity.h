#pragma once
// The velocity of a moving point estimated from its successive positions, smoothed by an exponential
// moving average (alpha = 2 / (n + 1)), with the running per-axis variance. Feed it at most once per
// frame: it divides by the game time since the last feed. The first feed after construction or Reset only
// records the position. Main thread.

#include "engine/math/Vector3.h"

namespace Vorn::PhysicsUtility {

class ExponentialMovingVelocity {
public:
    explicit ExponentialMovingVelocity(int n) : alpha(2.0f / static_cast<float>(n + 1)) {}

    bool Initialized() const { return initialized_; }
    const Engine::Vector3& Position() const { return position_; }
    float PrevUpdateTime() const { return prevUpdateTime_; }
    const Engine::Vector3& Velocity() const { return velocity_; }
    const Engine::Vector3& Var() const { return var_; }

    /// The smoothing factor, fixed at construction.
    float alpha;

    /// Feeds the tracked position at the current game time.
    void Update(const Engine::Vector3& position);
    /// Forgets the history (the last position stays until the next feed overwrites it).
    void Reset();

private:
    bool initialized_ = false;
    Engine::Vector3 position_;
    float prevUpdateTime_ = 0.0f;
    Engine::Vector3 velocity_;
    Engine::Vector3 var_;
};

} // namespace Vorn::PhysicsUtility

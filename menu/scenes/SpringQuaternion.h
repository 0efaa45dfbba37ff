#pragma once
// An orientation that follows a target orientation: one Spring per quaternion component, sharing the
// stiffness and damping. The held quaternion is not normalised; the user normalises it when applying it.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"
#include "menu/scenes/Spring.h"

namespace Vorn::Game::Menu {

class SpringQuaternion {
public:
    float stiffness = 0.0f;
    /// Per second.
    float damping = 0.0f;
    Spring x;
    Spring y;
    Spring z;
    Spring w;

    SpringQuaternion(float stiffnessValue, float dampingValue)
        : stiffness(stiffnessValue), damping(dampingValue) {}

    Engine::Quaternion Value() const { return {x.value, y.value, z.value, w.value}; }
    void SetValue(const Engine::Quaternion& q);
    Engine::Vector4 Velocity() const { return {x.velocity, y.velocity, z.velocity, w.velocity}; }
    void SetVelocity(const Engine::Vector4& v);
    Engine::Quaternion TargetValue() const {
        return {x.targetValue, y.targetValue, z.targetValue, w.targetValue};
    }
    void SetTargetValue(const Engine::Quaternion& q);

    /// At rest on q: the next Update moves nothing.
    void Reset(const Engine::Quaternion& q);
    /// One physics step (call it from FixedUpdate). A target in the other hemisphere flips the value
    /// first, so the orientation takes the shorter way round.
    void Update();
};

} // namespace Vorn::Game::Menu

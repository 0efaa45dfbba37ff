#pragma once
// A yoyo that swings its body between two directions: each physics step the body's angular velocity is
// eased towards the spin that would turn its alignment direction onto the blend of the two directions.

#include "match/arena/YoyoRigidbody.h"

namespace Vorn::Gameplay {

class YoyoRotateRigidbody : public YoyoRigidbody {
    ENGINE_TYPE("Vorn.Gameplay.YoyoRotateRigidbody")
public:
    Engine::Vector3 fromDirection;
    Engine::Vector3 toDirection;
    /// The body's local direction that is turned onto the blended direction.
    Engine::Vector3 localAlignmentDirection = Engine::Vector3::up;
    float forceMultiplier = 100.0f;
    /// How much of the way to the wanted spin each step takes (clamped to 0..1).
    float lerpVelocity = 1.0f;

    /// The rotation the body is steered to at output t.
    Engine::Quaternion TargetRotation(float t) const;

    static const Engine::FieldTable& DesignerFields();

protected:
    void PhysicsStep() override;
};

} // namespace Vorn::Gameplay

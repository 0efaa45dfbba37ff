#pragma once
// One physics part of a hero's ragdoll: its transform, body, collider and damage receiver, with its axes
// and angular velocity cached once per physics step (actions read them many times per step), and the
// align-to-vector torque with which the actions pose the body.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "hero/InteractableObject.h"

#include <string_view>

namespace Engine {
class Transform;
class Rigidbody;
class Collider;
class SphereCollider;
} // namespace Engine

namespace Vorn::Character {

class BodyPartController;

class BodyPart {
public:
    /// Degrees per radian times 0.1.
    static constexpr float Rad2Deg01 = 5.729578f;

    virtual ~BodyPart() = default;

    // In the hero's physics hierarchy, which the physics scaler swaps for a resized one and a torn-down
    // ragdoll removes while the hero lives: they read null once gone.
    Engine::Ref<Engine::Transform> trans;
    Engine::Ref<Engine::Rigidbody> rigid;
    Engine::Ref<Engine::Collider> coll;
    Engine::Ref<BodyPartController> controller;

    Engine::Vector3 angularVelocity;
    float angularVelocityMagnitude = 0.0f;
    bool angularVelocityUpdated = false;
    Engine::Vector3 up, forward, right;
    bool up_b = false, forward_b = false, right_b = false;
    Engine::Vector3 up10, forward10, right10;
    bool up10_b = false, forward10_b = false, right10_b = false;

    /// Sets up the part of that name in parent's hierarchy (an error is logged when it is missing).
    void Create(std::string_view name, Engine::Transform* parent, PhysicsUtility::BodyOrgan organ);
    void Create(Engine::Transform* transform, Engine::Transform* parent, PhysicsUtility::BodyOrgan organ);
    virtual void Setup(Engine::Transform* transform, Engine::Transform* parent, PhysicsUtility::BodyOrgan organ);

    bool IsEmpty() const { return trans == nullptr; }

    void UpdateCaches();
    Engine::Vector3 Up();
    Engine::Vector3 Forward();
    Engine::Vector3 Right();
    Engine::Vector3 Up10();
    Engine::Vector3 Forward10();
    Engine::Vector3 Right10();
    /// The cached angular velocity (radians per second).
    Engine::Vector3 AngularVelocity();

    /// Turns the part so that alignmentVector points along targetVector10 (a direction times 10), aiming
    /// where the body will point in 0.1 / speed s.
    void ATV10(const Engine::Vector3& alignmentVector, const Engine::Vector3& targetVector10, float speed);
    void ATV1(const Engine::Vector3& alignmentVector, const Engine::Vector3& targetVector, float speed);
    /// The torque ATV10 adds, or none (a zero vector and false) when any component is not a number.
    bool AlignTorque(const Engine::Vector3& alignmentVector, const Engine::Vector3& targetVector10, float speed,
                     Engine::Vector3& torque);
};

/// The head and hands: their collider as a sphere.
class BodyPartExtended : public BodyPart {
public:
    Engine::Ref<Engine::SphereCollider> sphereColl;

    void Setup(Engine::Transform* transform, Engine::Transform* parent, PhysicsUtility::BodyOrgan organ) override;
};

} // namespace Vorn::Character

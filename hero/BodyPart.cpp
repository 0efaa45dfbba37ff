/*
 * Binds a ragdoll part to its transform, body, collider and damage receiver, tunes the body, and
 * computes the torque that turns the part towards a direction. Axes and angular velocity are read
 * lazily: a getter fetches its value on first use and then repeats it until UpdateCaches clears
 * the flags. The torque code works on the cached angular velocity, so UpdateCaches has to run
 * before a new step's values can be seen.
 */
#include "hero/BodyPart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "foundation/tools/ToolsSearch.h"
#include "hero/BodyPartController.h"

#include <cmath>

namespace Vorn::Character {

void BodyPart::Create(std::string_view name, Engine::Transform* parent, PhysicsUtility::BodyOrgan organ) {
    Setup(SharedUtility::Tools::FindTransformViaName(parent, name, true), parent, organ);
}

void BodyPart::Create(Engine::Transform* transform, Engine::Transform* parent, PhysicsUtility::BodyOrgan organ) {
    Setup(transform, parent, organ);
}

void BodyPart::Setup(Engine::Transform* transform, Engine::Transform* parent, PhysicsUtility::BodyOrgan organ) {
    trans = transform;
    if (transform == nullptr) {
        return;
    }
    // Only a part with a joint is moved directly under parent; one without keeps its place in the
    // hierarchy.
    if (transform->GetComponent<Engine::Joint>() != nullptr) {
        transform->SetParent(parent);
    }
    Engine::Rigidbody* body = transform->GetComponent<Engine::Rigidbody>();
    rigid = body;
    if (body != nullptr) {
        body->SetDrag(1.5f);
        body->SetAngularDrag(1.0f);
        body->SetMaxDepenetrationVelocity(0.01f);
        body->SetMaxAngularVelocity(20.0f);
        body->SetUseGravity(true);
        body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::Discrete);
        body->SetSolverIterations(20);
        body->SetSolverVelocityIterations(20);
        // Multiplies the body's current tensor, so each further Setup on the same body makes it
        // ten times larger again. The larger inertia makes the part turn more slowly under a given
        // torque.
        body->SetInertiaTensor(body->inertiaTensor() * 10.0f);
    }
    coll = transform->GetComponent<Engine::Collider>();
    BodyPartController* part = transform->GetComponent<BodyPartController>();
    controller = part;
    if (part != nullptr) {
        part->Initialize();
        part->SetOrgan(organ);
    }
}

void BodyPart::UpdateCaches() {
    // Nothing is fetched here: an axis that no one asks for in a step costs nothing.
    angularVelocityUpdated = false;
    up_b = forward_b = right_b = false;
    up10_b = forward10_b = right10_b = false;
}

Engine::Vector3 BodyPart::Up() {
    if (!up_b) {
        // The axis getters need a live trans whenever their flag is clear; check IsEmpty first.
        up = trans->up();
        up_b = true;
    }
    return up;
}

Engine::Vector3 BodyPart::Forward() {
    if (!forward_b) {
        forward = trans->forward();
        forward_b = true;
    }
    return forward;
}

Engine::Vector3 BodyPart::Right() {
    if (!right_b) {
        right = trans->right();
        right_b = true;
    }
    return right;
}

Engine::Vector3 BodyPart::Up10() {
    if (!up10_b) {
        // Goes through Up, so one call fills both the plain and the scaled cache.
        up10 = Up() * 10.0f;
        up10_b = true;
    }
    return up10;
}

Engine::Vector3 BodyPart::Forward10() {
    if (!forward10_b) {
        forward10 = Forward() * 10.0f;
        forward10_b = true;
    }
    return forward10;
}

Engine::Vector3 BodyPart::Right10() {
    if (!right10_b) {
        right10 = Right() * 10.0f;
        right10_b = true;
    }
    return right10;
}

Engine::Vector3 BodyPart::AngularVelocity() {
    if (!angularVelocityUpdated) {
        const Engine::Rigidbody* body = rigid.Get();
        angularVelocity = body != nullptr ? body->angularVelocity() : Engine::Vector3::zero;
        angularVelocityMagnitude = angularVelocity.Magnitude();
        angularVelocityUpdated = true;
    }
    return angularVelocity;
}

bool BodyPart::AlignTorque(const Engine::Vector3& alignmentVector, const Engine::Vector3& targetVector10, float speed,
                           Engine::Vector3& torque) {
    // Must come before the next line: this call also refreshes angularVelocityMagnitude.
    const Engine::Vector3 w = AngularVelocity();
    // At 2 rad/s and speed 10 this gives 2 * 5.73 / 10 = 1.15 degrees, the turn made in 0.01 s.
    // Speed must not be zero.
    const float degrees = angularVelocityMagnitude * Rad2Deg01 / speed;
    const Engine::Vector3 predicted = Engine::Quaternion::AngleAxis(degrees, w) * alignmentVector;
    // The cross product is zero once the two directions agree, and also when they are exactly
    // opposite. With a unit vector 90 degrees off and speed 10 its length is 10 * 100 = 1000;
    // doubling speed makes the torque four times as strong.
    torque = Engine::Vector3::Cross(predicted, targetVector10) * (speed * speed);
    // Any component, not only the first: one NaN torque would poison the body for good.
    if (std::isnan(torque.x) || std::isnan(torque.y) || std::isnan(torque.z)) {
        torque = Engine::Vector3::zero;
        return false;
    }
    return true;
}

void BodyPart::ATV10(const Engine::Vector3& alignmentVector, const Engine::Vector3& targetVector10, float speed) {
    Engine::Vector3 torque;
    Engine::Rigidbody* body = rigid.Get();
    if (body != nullptr && AlignTorque(alignmentVector, targetVector10, speed, torque)) {
        body->AddTorque(torque, Engine::ForceMode::Force);
    }
}

void BodyPart::ATV1(const Engine::Vector3& alignmentVector, const Engine::Vector3& targetVector, float speed) {
    ATV10(alignmentVector, targetVector * 10.0f, speed);
}

void BodyPartExtended::Setup(Engine::Transform* transform, Engine::Transform* parent, PhysicsUtility::BodyOrgan organ) {
    BodyPart::Setup(transform, parent, organ);
    // The base call above fills coll, so it has to run first. The result is null when the collider
    // is not a sphere.
    sphereColl = dynamic_cast<Engine::SphereCollider*>(coll.Get());
}

} // namespace Vorn::Character

#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Convert.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

namespace Engine {

namespace {
Detail::PhysicsWorld& World() {
    return Detail::PhysicsWorld::Get();
}
} // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

Rigidbody& Rigidbody::operator=(const Rigidbody& other) {
    Component::operator=(other);
    mass_ = other.mass_;
    drag_ = other.drag_;
    angularDrag_ = other.angularDrag_;
    useGravity_ = other.useGravity_;
    isKinematic_ = other.isKinematic_;
    detectCollisions_ = other.detectCollisions_;
    constraints_ = other.constraints_;
    interpolation_ = other.interpolation_;
    detection_ = other.detection_;
    maxAngularVelocity_ = other.maxAngularVelocity_;
    maxDepenetrationVelocity_ = other.maxDepenetrationVelocity_;
    solverIterations_ = other.solverIterations_;
    velocityIterations_ = other.velocityIterations_;
    sleepThreshold_ = other.sleepThreshold_;
    explicitCenterOfMass_ = other.explicitCenterOfMass_;
    centerOfMass_ = other.centerOfMass_;
    explicitInertia_ = other.explicitInertia_;
    inertia_ = other.inertia_;
    velocity_ = other.velocity();
    angularVelocity_ = other.angularVelocity();
    return *this;
}

void Rigidbody::OnEnable() {
    World().Register(*this);
}

void Rigidbody::OnDisable() {
    World().Unregister(*this);
}

void Rigidbody::OnDestroy() {
    World().Unregister(*this);
}

namespace {
/// Settings that change how the body is built: it is rebuilt (in place when possible) before the next step.
void Rebuild(bool& dirty, bool registered) {
    dirty = true;
    if (registered) {
        World().MarkDirty();
    }
}
} // namespace

void Rigidbody::ApplySettings() {
    if (body_ && registered_ && !shapeDirty_) {
        World().ApplyBodySettings(*this);
    } else {
        Rebuild(shapeDirty_, registered_);
    }
}

void Rigidbody::SetMass(float mass) {
    mass = mass > 1e-7f ? mass : 1e-7f;
    if (!explicitInertia_) {
        inertia_ *= mass / mass_; // the colliders' inertia scales with the mass
    }
    mass_ = mass;
    ApplySettings();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) {
        return;
    }
    isKinematic_ = kinematic;
    Rebuild(shapeDirty_, registered_);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    ApplySettings();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    detection_ = mode;
    ApplySettings();
}

void Rigidbody::SetDetectCollisions(bool detect) {
    detectCollisions_ = detect;
    Rebuild(shapeDirty_, registered_);
}

void Rigidbody::SetSolverIterations(int count) {
    count = count < 1 ? 1 : count;
    if (count == solverIterations_) {
        return;
    }
    solverIterations_ = count;
    // The world's counts follow its most demanding body: they are worked out again when it refreshes.
    if (registered_) {
        World().MarkDirty();
    }
}

void Rigidbody::SetSleepThreshold(float energy) {
    sleepThreshold_ = energy < 0.0f ? 0.0f : energy;
    ApplySettings();
}

void Rigidbody::ResolveMass() const {
    // Colliders added, moved, resized or gone since the last step count from the moment they change.
    if (registered_) {
        World().RefreshBody(const_cast<Rigidbody&>(*this));
    }
}

Vector3 Rigidbody::centerOfMass() const {
    ResolveMass();
    return centerOfMass_;
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
    explicitCenterOfMass_ = true;
    centerOfMass_ = local;
    Rebuild(shapeDirty_, registered_);
}

void Rigidbody::ResetCenterOfMass() {
    explicitCenterOfMass_ = false;
    Rebuild(shapeDirty_, registered_);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    return transform()->TransformPoint(centerOfMass());
}

Vector3 Rigidbody::inertiaTensor() const {
    ResolveMass();
    return inertia_;
}

void Rigidbody::SetInertiaTensor(const Vector3& inertia) {
    explicitInertia_ = true;
    inertia_ = inertia;
    ApplySettings();
}

void Rigidbody::ResetInertiaTensor() {
    explicitInertia_ = false;
    Rebuild(shapeDirty_, registered_);
}

Vector3 Rigidbody::FromBtVelocity() const {
    return Detail::FromBt(body_->getLinearVelocity());
}

Vector3 Rigidbody::velocity() const {
    return body_ && inWorld_ ? FromBtVelocity() : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    velocity_ = velocity;
    if (body_ && inWorld_ && !isKinematic_) {
        body_->setLinearVelocity(Detail::ToBt(velocity));
        body_->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    return body_ && inWorld_ ? Detail::FromBt(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    Vector3 w = velocity;
    const float spin = w.Magnitude();
    if (spin > maxAngularVelocity_ && spin > 0.0f) {
        w *= maxAngularVelocity_ / spin;
    }
    angularVelocity_ = w;
    if (body_ && inWorld_ && !isKinematic_) {
        body_->setAngularVelocity(Detail::ToBt(w));
        body_->activate(true);
    }
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    return velocity() + Vector3::Cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

Vector3 Rigidbody::position() const {
    return transform()->position();
}

void Rigidbody::SetPosition(const Vector3& position) {
    transform()->SetPosition(position);
}

Quaternion Rigidbody::rotation() const {
    return transform()->rotation();
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    transform()->SetRotation(rotation);
}

void Rigidbody::MovePosition(const Vector3& position) {
    hasMoveTarget_ = true;
    movePosition_ = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    hasRotationTarget_ = true;
    moveRotation_ = rotation.Normalized();
}

void Rigidbody::ApplyLinear(const Vector3& amount, ForceMode mode) {
    if (isKinematic_) {
        return;
    }
    switch (mode) {
    case ForceMode::Force:
        linearDelta_ += amount * (Time::fixedDeltaTime() / mass_);
        break;
    case ForceMode::Acceleration:
        linearDelta_ += amount * Time::fixedDeltaTime();
        break;
    case ForceMode::Impulse:
        linearDelta_ += amount / mass_;
        break;
    case ForceMode::VelocityChange:
        linearDelta_ += amount;
        break;
    }
}

void Rigidbody::ApplyAngular(const Vector3& amount, ForceMode mode) {
    if (isKinematic_) {
        return;
    }
    switch (mode) {
    case ForceMode::Force:
        torqueImpulse_ += amount * Time::fixedDeltaTime();
        break;
    case ForceMode::Impulse:
        torqueImpulse_ += amount;
        break;
    case ForceMode::Acceleration:
        angularDelta_ += amount * Time::fixedDeltaTime();
        break;
    case ForceMode::VelocityChange:
        angularDelta_ += amount;
        break;
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    ApplyLinear(force, mode);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    ApplyLinear(transform()->TransformDirection(force), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    ApplyAngular(torque, mode);
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    ApplyAngular(transform()->TransformDirection(torque), mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    ApplyLinear(force, mode);
    ApplyAngular(Vector3::Cross(position - worldCenterOfMass(), force), mode);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    const Vector3 centre = worldCenterOfMass();
    const float distance = Vector3::Distance(centre, position);
    if (radius > 0.0f && distance > radius) {
        return;
    }
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // The modifier moves only the point the direction is taken from.
    Vector3 away = centre - (position - Vector3(0.0f, upwardsModifier, 0.0f));
    const float length = away.Magnitude();
    away = length > 1e-6f ? away / length : Vector3::up;
    ApplyLinear(away * (force * falloff), mode);
}

bool Rigidbody::IsSleeping() const {
    return body_ && inWorld_ && !body_->isActive();
}

void Rigidbody::Sleep() {
    if (body_ && inWorld_ && !isKinematic_) {
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
        body_->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (body_ && inWorld_) {
        body_->activate(true);
    }
}

} // namespace Engine

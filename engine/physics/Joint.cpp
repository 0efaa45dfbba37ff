#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

namespace Engine {

Joint::Joint() = default;
Joint::~Joint() = default;

Joint& Joint::operator=(const Joint& other) {
    Component::operator=(other);
    connected_ = other.connected_;
    anchor_ = other.anchor_;
    axis_ = other.axis_;
    autoConfigure_ = other.autoConfigure_;
    connectedAnchor_ = other.connectedAnchor_;
    breakForce_ = other.breakForce_;
    breakTorque_ = other.breakTorque_;
    enableCollision_ = other.enableCollision_;
    enablePreprocessing_ = other.enablePreprocessing_;
    massScale_ = other.massScale_;
    connectedMassScale_ = other.connectedMassScale_;
    framesDirty_ = true;
    return *this;
}

void Joint::OnEnable() {
    Detail::PhysicsWorld::Get().Register(*this);
}

void Joint::OnDisable() {
    Detail::PhysicsWorld::Get().Unregister(*this);
}

void Joint::OnDestroy() {
    Detail::PhysicsWorld::Get().Unregister(*this);
}

void Joint::SettingsChanged() {
    settingsDirty_ = true;
    if (registered_) {
        Detail::PhysicsWorld::Get().MarkDirty();
    }
}

const btGeneric6DofSpring2Constraint* Joint::MeasuredConstraint() const {
    // The step keeps only what its own rows and projection read up to date.
    if (constraint_) {
        constraint_->calculateTransforms();
    }
    return constraint_.get();
}

void Joint::FramesChanged() {
    framesDirty_ = true;
    if (registered_) {
        Detail::PhysicsWorld::Get().MarkDirty();
    }
}

void Joint::SetConnectedBody(Rigidbody* body) {
    connected_ = body;
    FramesChanged();
    if (registered_) {
        // Made now, so the new pair's present pose is the rest pose.
        Detail::PhysicsWorld::Get().Refresh();
    }
}

void Joint::SetAnchor(const Vector3& anchor) {
    anchor_ = anchor;
    FramesChanged();
}

void Joint::SetAxis(const Vector3& axis) {
    axis_ = axis;
    FramesChanged();
}

void Joint::SetAutoConfigureConnectedAnchor(bool value) {
    autoConfigure_ = value;
    FramesChanged();
}

Vector3 Joint::connectedAnchor() const {
    if (registered_ && framesDirty_) {
        Detail::PhysicsWorld::Get().Refresh();
    }
    return connectedAnchor_;
}

void Joint::SetConnectedAnchor(const Vector3& anchor) {
    connectedAnchor_ = anchor;
    FramesChanged();
}

void Joint::SetEnableCollision(bool enable) {
    enableCollision_ = enable;
    FramesChanged();
}

} // namespace Engine

#include "engine/physics/ConfigurableJoint.h"

#include "engine/physics/Convert.h"
#include "engine/physics/PhysicsWorld.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <algorithm>

namespace Engine {

namespace {

void Drive(Detail::JointDof& dof, const JointDrive& drive, float target) {
    dof.stiffness = drive.positionSpring;
    dof.damping = drive.positionDamper;
    dof.maxForce = drive.maximumForce;
    dof.target = target;
}

} // namespace

void ConfigurableJoint::SetSecondaryAxis(const Vector3& axis) {
    secondaryAxis_ = axis;
    FramesChanged();
}

void ConfigurableJoint::SetMotion(int index, ConfigurableJointMotion motion) {
    motion_[index] = motion;
    SettingsChanged();
}

void ConfigurableJoint::SetAllMotions(ConfigurableJointMotion m) {
    for (auto& motion : motion_) {
        motion = m;
    }
    SettingsChanged();
}

void ConfigurableJoint::SetConfiguredInWorldSpace(bool value) {
    worldSpace_ = value;
    FramesChanged();
}

void ConfigurableJoint::SetSwapBodies(bool value) {
    swapBodies_ = value;
    FramesChanged();
}

bool ConfigurableJoint::Projection(float& distance, float& angle) const {
    distance = std::max(0.0f, projectionDistance_);
    angle = std::max(0.0f, projectionAngle_) * Mathf::Deg2Rad;
    return projectionMode_ == JointProjectionMode::PositionAndRotation;
}

void ConfigurableJoint::Describe(Detail::JointSetup& setup) const {
    constexpr float toRadians = Mathf::Deg2Rad;
    for (int i = 0; i < 6; ++i) {
        setup.dof[i].motion = motion_[i];
    }
    for (int i = 0; i < 3; ++i) {
        auto& d = setup.dof[i];
        d.lower = -linearLimit_.limit;
        d.upper = linearLimit_.limit;
        d.bounce = linearLimit_.bounciness;
        d.limitSpring = linearLimitSpring_.spring;
        d.limitDamper = linearLimitSpring_.damper;
    }
    Drive(setup.dof[0], xDrive_, targetPosition_.x);
    Drive(setup.dof[1], yDrive_, targetPosition_.y);
    Drive(setup.dof[2], zDrive_, targetPosition_.z);

    auto& ax = setup.dof[3];
    ax.lower = lowAngularXLimit_.limit * toRadians;
    ax.upper = highAngularXLimit_.limit * toRadians;
    ax.bounce = lowAngularXLimit_.bounciness;
    ax.limitSpring = angularXLimitSpring_.spring;
    ax.limitDamper = angularXLimitSpring_.damper;
    const SoftJointLimit* yz[2] = {&angularYLimit_, &angularZLimit_};
    for (int i = 0; i < 2; ++i) {
        auto& d = setup.dof[4 + i];
        d.lower = -yz[i]->limit * toRadians;
        d.upper = yz[i]->limit * toRadians;
        d.bounce = yz[i]->bounciness;
        d.limitSpring = angularYZLimitSpring_.spring;
        d.limitDamper = angularYZLimitSpring_.damper;
    }
    // The turn the drives aim for, as the constraint measures it (X, then Y, then Z).
    btVector3 angles;
    btGeneric6DofSpring2Constraint::matrixToEulerXYZ(
        btMatrix3x3(Detail::ToBt(Quaternion::Inverse(targetRotation_))), angles);
    if (rotationDriveMode_ == RotationDriveMode::Slerp) {
        // One spring about the error's axis, not three about the Euler axes.
        setup.slerp.stiffness = slerpDrive_.positionSpring;
        setup.slerp.damping = slerpDrive_.positionDamper;
        setup.slerp.maxForce = slerpDrive_.maximumForce;
        setup.slerp.goal = Quaternion::Inverse(targetRotation_);
    } else {
        Drive(setup.dof[3], angularXDrive_, angles[0]);
        Drive(setup.dof[4], angularYZDrive_, angles[1]);
        Drive(setup.dof[5], angularYZDrive_, angles[2]);
    }
}

} // namespace Engine

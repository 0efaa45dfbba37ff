#include "engine/physics/HingeJoint.h"

#include "engine/physics/PhysicsWorld.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

namespace Engine {

void HingeJoint::SetUseLimits(bool use) {
    useLimits_ = use;
    SettingsChanged();
}

void HingeJoint::SetLimits(const JointLimits& limits) {
    limits_ = limits;
    SettingsChanged();
}

void HingeJoint::SetUseSpring(bool use) {
    useSpring_ = use;
    SettingsChanged();
}

void HingeJoint::SetSpring(const JointSpring& spring) {
    spring_ = spring;
    SettingsChanged();
}

void HingeJoint::SetUseMotor(bool use) {
    useMotor_ = use;
    SettingsChanged();
}

void HingeJoint::SetMotor(const JointMotor& motor) {
    motor_ = motor;
    SettingsChanged();
}

Vector3 HingeJoint::FrameSecondaryAxis() const {
    return Vector3::OrthoNormalVector(axis().SqrMagnitude() > 0.0f ? axis().Normalized() : Vector3::right);
}

float HingeJoint::angle() const {
    const auto* c = MeasuredConstraint();
    return c != nullptr ? c->getAngle(0) * Mathf::Rad2Deg : 0.0f;
}

void HingeJoint::Describe(Detail::JointSetup& setup) const {
    for (auto& dof : setup.dof) {
        dof.motion = ConfigurableJointMotion::Locked;
    }
    auto& turn = setup.dof[3];
    turn.motion = useLimits_ ? ConfigurableJointMotion::Limited : ConfigurableJointMotion::Free;
    turn.lower = limits_.min * Mathf::Deg2Rad;
    turn.upper = limits_.max * Mathf::Deg2Rad;
    turn.bounce = limits_.bounciness;
    if (useSpring_) {
        turn.stiffness = spring_.spring;
        turn.damping = spring_.damper;
        turn.target = spring_.targetPosition * Mathf::Deg2Rad;
        turn.maxForce = Mathf::Infinity;
    }
    if (useMotor_) {
        turn.motor = true;
        turn.motorVelocity = motor_.targetVelocity * Mathf::Deg2Rad;
        turn.motorForce = motor_.force;
    }
}

} // namespace Engine

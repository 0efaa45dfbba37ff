// Joints on Bullet's six-degree spring constraint: frames, limits, drives and breaking.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Convert.h"
#include "engine/physics/Joint.h"
#include "engine/physics/JointConstraint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldBullet.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <algorithm>
#include <cmath>

namespace Engine::Detail {

namespace {
constexpr int DriveIterations = 20;
} // namespace

Rigidbody* PhysicsWorld::OwnBody(const Joint& joint) {
    std::vector<Rigidbody*> bodies;
    joint.gameObject()->GetComponents(bodies);
    for (Rigidbody* body : bodies) {
        if (body->registered_ && body->body_) {
            return body;
        }
    }
    return nullptr;
}

namespace {

/// The joint frame's rotation in the object's space: X along `axis`, Y along the secondary axis made
/// perpendicular, Z completing them.
Quaternion FrameRotation(const Vector3& axis, const Vector3& secondary) {
    Vector3 x = axis.SqrMagnitude() > 1e-12f ? axis.Normalized() : Vector3::right;
    Vector3 y = secondary - x * Vector3::Dot(secondary, x);
    if (y.SqrMagnitude() < 1e-12f) {
        y = Vector3::OrthoNormalVector(x);
    }
    y.Normalize();
    const Vector3 z = Vector3::Cross(x, y);
    return Quaternion::FromBasis(x, y, z);
}

} // namespace

void PhysicsWorld::RemoveConstraint(Joint& joint) {
    if (joint.constraint_) {
        if (bullet_) {
            bullet_->world->removeConstraint(joint.constraint_.get());
        }
        joint.constraint_.reset();
    }
    joint.builtBody_ = nullptr;
    joint.builtConnected_ = nullptr;
}

void PhysicsWorld::BuildJoint(Joint& joint) {
    RemoveConstraint(joint);
    if (joint.broken_) {
        return;
    }
    Rigidbody* own = OwnBody(joint);
    Rigidbody* other = joint.connected_.Get();
    if (own == nullptr || !own->inWorld_) {
        return; // waits for its body
    }
    if (other != nullptr && (!other->registered_ || !other->inWorld_)) {
        return; // waits for the connected body to come back
    }
    joint.framesDirty_ = false;
    const Transform& t = *joint.transform();
    const Quaternion rotation = t.rotation() * FrameRotation(joint.axis_, joint.FrameSecondaryAxis());
    const Vector3 anchorWorld = t.TransformPoint(joint.anchor_);
    const btTransform jointWorld = ToBt(anchorWorld, rotation);
    Vector3 otherAnchorWorld = anchorWorld;
    if (other != nullptr) {
        if (joint.autoConfigure_) {
            joint.connectedAnchor_ = other->transform()->InverseTransformPoint(anchorWorld);
        } else {
            otherAnchorWorld = other->transform()->TransformPoint(joint.connectedAnchor_);
        }
    } else if (joint.autoConfigure_) {
        joint.connectedAnchor_ = anchorWorld;
    } else {
        otherAnchorWorld = joint.connectedAnchor_;
    }
    const btTransform otherWorld = ToBt(otherAnchorWorld, rotation);
    btRigidBody& ownRb = *own->body_;
    btRigidBody& otherRb = other != nullptr ? *other->body_ : btTypedConstraint::getFixedBody();
    const btTransform ownFrame = ownRb.getCenterOfMassTransform().inverse() * jointWorld;
    const btTransform otherFrame = otherRb.getCenterOfMassTransform().inverse() * otherWorld;
    // Angles are this body's turn relative to the connected one, unless the roles are swapped.
    if (joint.SwapBodies() && other != nullptr) {
        joint.constraint_ = std::make_unique<JointConstraint>(ownRb, otherRb, ownFrame, otherFrame);
    } else {
        joint.constraint_ = std::make_unique<JointConstraint>(otherRb, ownRb, otherFrame, ownFrame);
    }
    if (!joint.feedback_) {
        joint.feedback_ = std::make_unique<btJointFeedback>();
    }
    joint.constraint_->setJointFeedback(joint.feedback_.get());
    joint.constraint_->enableFeedback(true);
    joint.constraint_->setUserConstraintPtr(&joint);
    joint.builtBody_ = own;
    joint.builtConnected_ = other;
    ApplyJointSettings(joint);
    bullet_->world->addConstraint(joint.constraint_.get(), !joint.enableCollision_);
    ownRb.activate(true);
    if (other != nullptr) {
        other->body_->activate(true);
    }
}

void PhysicsWorld::ApplyJointSettings(Joint& joint) {
    joint.settingsDirty_ = false;
    btGeneric6DofSpring2Constraint* c = joint.constraint_.get();
    if (c == nullptr) {
        return;
    }
    if (!joint.setup_) {
        joint.setup_ = std::make_unique<JointSetup>();
    }
    JointSetup& setup = *joint.setup_;
    setup = JointSetup{};
    joint.Describe(setup);
    auto& rows = *static_cast<JointConstraint*>(c);
    rows.drives.clear();
    for (int i = 0; i < 6; ++i) {
        const JointDof& d = setup.dof[i];
        switch (d.motion) {
        case ConfigurableJointMotion::Locked:
            c->setLimit(i, 0, 0);
            break;
        case ConfigurableJointMotion::Limited:
            c->setLimit(i, d.lower, d.upper);
            break;
        case ConfigurableJointMotion::Free:
            c->setLimit(i, 1, -1);
            break;
        }
        c->setBounce(i, d.bounce);
        // Hard stops unless PrepareDrives softens them for a limit spring.
        c->setParam(BT_CONSTRAINT_STOP_ERP, 0.2f, i);
        c->setParam(BT_CONSTRAINT_STOP_CFM, 0.0f, i);
        // Drives are rows of the joint's own (JointConstraint); hinge motors are Bullet's plain motors.
        const bool drive = d.motion != ConfigurableJointMotion::Locked && d.maxForce > 0.0f &&
                           (d.stiffness > 0.0f || d.damping > 0.0f);
        if (drive) {
            rows.drives.push_back({i, d.stiffness, d.damping, d.target, d.targetVelocity, d.maxForce});
        }
        c->enableSpring(i, false);
        c->enableMotor(i, d.motor);
        if (d.motor) {
            c->setTargetVelocity(i, d.motorVelocity);
            c->setMaxMotorForce(i, d.motorForce);
            c->setParam(BT_CONSTRAINT_CFM, 0.0f, i);
        }
    }
    const SlerpSetup& slerp = setup.slerp;
    rows.slerp.active = slerp.maxForce > 0.0f && (slerp.stiffness > 0.0f || slerp.damping > 0.0f);
    rows.slerp.stiffness = slerp.stiffness;
    rows.slerp.damping = slerp.damping;
    rows.slerp.maxForce = slerp.maxForce;
    rows.slerp.goal = ToBt(slerp.goal);
    if (joint.builtBody_ != nullptr) {
        joint.builtBody_->body_->activate(true);
    }
}

namespace {

/// The mass (or, about an angular axis, the inertia about the joint point) one degree of freedom moves.
btScalar EffectiveMass(const btGeneric6DofSpring2Constraint& c, int dof) {
    const bool rotational = dof >= 3;
    auto massOf = [&](const btRigidBody& body, const btTransform& frame) -> btScalar {
        if (body.getInvMass() == 0) {
            return 0;
        }
        if (!rotational) {
            return 1 / body.getInvMass();
        }
        const btVector3 axis = c.getAxis(dof - 3);
        const btScalar rr = (frame.getOrigin() - body.getCenterOfMassPosition()).length2();
        const btScalar inv = axis.dot(body.getInvInertiaTensorWorld() * axis);
        return rr / body.getInvMass() + (inv > 0 ? 1 / inv : 0);
    };
    const btScalar ma = massOf(c.getRigidBodyA(), c.getCalculatedTransformA());
    const btScalar mb = massOf(c.getRigidBodyB(), c.getCalculatedTransformB());
    return ma == 0 ? mb : (mb == 0 ? ma : ma * mb / (ma + mb));
}

} // namespace

void PhysicsWorld::PrepareDrives(float dt) {
    // A drive's rows converge together with the joint's locks only over enough iterations; bodies that
    // ask for fewer still get that many on their driven joints. Joints without a drive keep the count the
    // bodies ask for: a hero's anchor lock carries the whole body, and a breakable joint is judged by the
    // impulse of the step a load comes in; only contacts and drives take Bullet's smaller count.
    const int driven =
        std::max(BulletIterations(DriveIterations), bullet_->world->getSolverInfo().m_numIterations);
    for (Joint* joint : joints_) {
        if (auto* c = static_cast<JointConstraint*>(joint->constraint_.get())) {
            int count = tunedIterations_;
            if (!c->drives.empty() || c->slerp.active) {
                const bool breaks = std::isfinite(joint->breakForce_) || std::isfinite(joint->breakTorque_);
                count = breaks ? std::max(DriveIterations, tunedIterations_) : driven;
            }
            c->setOverrideNumSolverIterations(count);
            c->stepFps = 1 / dt;
        }
    }
    // Drives are worked out by their rows in the solve (JointConstraint). Soft limits here: where the
    // limit spring is soft for the mass it moves (dt^2 k + dt c <= m, m the effective mass or inertia
    // along the axis) Bullet's explicit spring pulls back while the limit is passed; a stiffer one is the
    // stop itself, softened.
    for (Joint* joint : joints_) {
        btGeneric6DofSpring2Constraint* c = joint->constraint_.get();
        if (c == nullptr || !joint->setup_) {
            continue;
        }
        const JointSetup& setup = *joint->setup_;
        bool calculated = false;
        for (int i = 0; i < 6; ++i) {
            const JointDof& d = setup.dof[i];
            if (d.motion != ConfigurableJointMotion::Limited || !(d.limitSpring > 0.0f)) {
                continue;
            }
            if (!calculated) {
                c->calculateTransforms();
                calculated = true;
            }
            const btScalar m = EffectiveMass(*c, i);
            if (m <= 0) {
                continue;
            }
            const bool rotational = i >= 3;
            const btScalar hk = dt * d.limitSpring;
            const btScalar gain = hk + d.limitDamper;
            if (dt * gain > m) {
                c->setLimit(i, d.lower, d.upper);
                c->enableSpring(i, false);
                c->setParam(BT_CONSTRAINT_STOP_ERP, hk / gain, i);
                c->setParam(BT_CONSTRAINT_STOP_CFM, m / (dt * gain), i);
            } else {
                const btScalar position = rotational ? c->getAngle(i - 3) : c->getRelativePivotPosition(i);
                const bool below = position < d.lower;
                const bool above = position > d.upper;
                c->setLimit(i, 1, -1);
                c->enableSpring(i, below || above);
                c->setStiffness(i, d.limitSpring, true);
                c->setDamping(i, d.limitDamper, true);
                c->setEquilibriumPoint(i, below ? d.lower : d.upper);
            }
        }
    }
}

void PhysicsWorld::BreakJoint(Joint& joint, float load) {
    RemoveConstraint(joint);
    joint.broken_ = true;
    broken_.emplace_back(Ref<Joint>(&joint), load);
}

void PhysicsWorld::DeliverJointBreaks() {
    auto broken = std::move(broken_);
    broken_.clear();
    for (auto& [ref, force] : broken) {
        Joint* joint = ref.Get();
        if (joint == nullptr) {
            continue;
        }
        std::vector<Behaviour*> behaviours;
        joint->gameObject()->GetComponents(behaviours);
        for (Behaviour* b : behaviours) {
            if (!b->IsAlive()) {
                continue;
            }
            try {
                BehaviourHooks::JointBreak(*b, force);
            } catch (const std::exception& e) {
                Debug::LogException(e);
            } catch (...) {
                Debug::LogException(std::current_exception());
            }
        }
        if (ref.Get() != nullptr) {
            Object::Destroy(joint);
        }
    }
}

} // namespace Engine::Detail

// Joint projection: after the solve, a joint whose error is still past its projection distance or angle
// has one of its bodies put back to that limit.

#include "engine/physics/Joint.h"
#include "engine/physics/JointConstraint.h"
#include "engine/physics/WorldBullet.h"

#include <cmath>

namespace Engine::Detail {

void PhysicsWorld::ProjectJoints() {
    for (Joint* joint : joints_) {
        auto* c = static_cast<JointConstraint*>(joint->constraint_.get());
        float distance = 0.0f;
        float angle = 0.0f;
        if (c == nullptr || !joint->setup_ || !joint->Projection(distance, angle)) {
            continue;
        }
        // The body put back: the connected one, unless it cannot move (the world, kinematic).
        btRigidBody& a = c->getRigidBodyA();
        btRigidBody& b = c->getRigidBodyB();
        const bool connectedIsA = !(joint->SwapBodies() && joint->builtConnected_ != nullptr);
        btRigidBody* moved = connectedIsA ? &a : &b;
        if (moved->getInvMass() == 0) {
            moved = connectedIsA ? &b : &a;
        }
        if (moved->getInvMass() == 0) {
            continue;
        }
        const bool movedIsB = moved == &b;
        btRigidBody& other = movedIsB ? a : b;
        c->CalculateFrames(); // the angles are not read here
        const JointSetup& setup = *joint->setup_;
        btTransform frameMoved = movedIsB ? c->getCalculatedTransformB() : c->getCalculatedTransformA();
        const btTransform& frameOther =
            movedIsB ? c->getCalculatedTransformA() : c->getCalculatedTransformB();
        btTransform pose = moved->getCenterOfMassTransform();
        bool changed = false;

        // Turn: with the turns locked, the whole relative rotation is the error.
        const bool turnsLocked = setup.dof[3].motion == ConfigurableJointMotion::Locked &&
                                 setup.dof[4].motion == ConfigurableJointMotion::Locked &&
                                 setup.dof[5].motion == ConfigurableJointMotion::Locked;
        if (turnsLocked) {
            btQuaternion error = frameMoved.getRotation() * frameOther.getRotation().inverse();
            if (error.w() < 0) {
                error = -error;
            }
            const btVector3 imaginary(error.x(), error.y(), error.z());
            const btScalar sine = imaginary.length();
            const btScalar turned = 2 * std::atan2(sine, error.w());
            if (turned > angle && sine > btScalar(1e-6)) {
                const btVector3 axis = imaginary / sine;
                const btQuaternion back(axis, -(turned - angle));
                const btVector3 pivot = frameMoved.getOrigin();
                pose.setOrigin(pivot + quatRotate(back, pose.getOrigin() - pivot));
                pose.setRotation(back * pose.getRotation());
                frameMoved.setRotation(back * frameMoved.getRotation());
                // No spin that turns it further away.
                const btVector3 spin = moved->getAngularVelocity() - other.getAngularVelocity();
                const btScalar away = spin.dot(axis);
                if (away > 0) {
                    moved->setAngularVelocity(moved->getAngularVelocity() - axis * away);
                }
                changed = true;
            }
        }

        // Move: the anchor's offset along the locked axes, and past the limit along limited ones.
        const btVector3 anchorMoved =
            pose * (moved->getCenterOfMassTransform().inverse() * frameMoved.getOrigin());
        // Limits are on B's anchor from A's; the error is then turned to point away from the other body.
        const btScalar sign = movedIsB ? 1 : -1;
        const btVector3 offset = (anchorMoved - frameOther.getOrigin()) * sign;
        const btMatrix3x3& axes = c->getCalculatedTransformA().getBasis();
        btVector3 error(0, 0, 0);
        for (int i = 0; i < 3; ++i) {
            const btVector3 axis = axes.getColumn(i);
            const btScalar along = offset.dot(axis);
            switch (setup.dof[i].motion) {
            case ConfigurableJointMotion::Locked:
                error += axis * along;
                break;
            case ConfigurableJointMotion::Limited:
                if (along > setup.dof[i].upper) {
                    error += axis * (along - setup.dof[i].upper);
                } else if (along < setup.dof[i].lower) {
                    error += axis * (along - setup.dof[i].lower);
                }
                break;
            case ConfigurableJointMotion::Free:
                break;
            }
        }
        const btScalar length = error.length();
        if (length > distance && length > btScalar(1e-6)) {
            const btVector3 direction = error * (sign / length);
            pose.setOrigin(pose.getOrigin() - direction * (length - distance));
            // No speed that carries its anchor further away from the other's.
            const btVector3 speedMoved =
                moved->getLinearVelocity() +
                moved->getAngularVelocity().cross(anchorMoved - moved->getCenterOfMassPosition());
            const btVector3 speedOther =
                other.getLinearVelocity() +
                other.getAngularVelocity().cross(frameOther.getOrigin() - other.getCenterOfMassPosition());
            const btScalar away = (speedMoved - speedOther).dot(direction);
            if (away > 0) {
                moved->setLinearVelocity(moved->getLinearVelocity() - direction * away);
            }
            changed = true;
        }
        if (changed) {
            moved->setCenterOfMassTransform(pose);
            moved->setInterpolationWorldTransform(pose);
            bullet_->world->updateSingleAabb(moved);
        }
    }
}

} // namespace Engine::Detail

#pragma once
// The hero ragdoll arena written directly on Bullet, as a Bullet user would: the same bodies, shapes,
// masses, inertias, poses, joint frames, limits and pairs that touch, copied once from a world the
// physics layer has built, then stepped by Bullet alone. Each joint is Bullet's six-degree spring
// constraint with its drive as Bullet's own angular springs (its implicit springs, limited to what the
// step can hold), every body at the layer's solver iterations, Bullet's gravity and damping, and the
// pairs that never touch refused by an overlap filter when the broadphase makes them.

#include "engine/physics/JointConstraint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace Bench {

class PlainBulletArena {
public:
    /// Copies what the layer's world holds now (built: call after the layer's Refresh). False when there
    /// is no world or a shape of a kind the copy does not know.
    bool CopyFrom(Engine::Detail::PhysicsWorld& layer, const btVector3& gravity, int iterations, float dt) {
        auto* source = dynamic_cast<btDiscreteDynamicsWorld*>(layer.QueryWorld());
        if (source == nullptr) {
            return false;
        }
        world_ =
            std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, &broadphase_, &solver_, &configuration_);
        world_->setGravity(gravity);
        world_->getSolverInfo().m_numIterations = iterations;
        broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&filter_);

        std::map<const btCollisionObject*, btCollisionObject*> copies;
        std::vector<const btCollisionObject*> originals;
        const auto& objects = source->getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i) {
            const btCollisionObject* o = objects[i];
            btCollisionShape* shape = nullptr;
            btTransform offset = btTransform::getIdentity();
            if (!CopyShape(*o->getCollisionShape(), shape, offset)) {
                return false;
            }
            btCollisionObject* copy = nullptr;
            const btRigidBody* body = btRigidBody::upcast(o);
            if (body != nullptr && body->getInvMass() > 0) {
                const btVector3& inv = body->getInvInertiaDiagLocal();
                const btVector3 inertia(inv.x() > 0 ? 1 / inv.x() : 0, inv.y() > 0 ? 1 / inv.y() : 0,
                                        inv.z() > 0 ? 1 / inv.z() : 0);
                btRigidBody::btRigidBodyConstructionInfo info(1 / body->getInvMass(), nullptr, shape,
                                                              inertia);
                info.m_startWorldTransform = body->getWorldTransform() * offset;
                const auto* component = static_cast<const Engine::Rigidbody*>(body->getUserPointer());
                info.m_linearDamping = component != nullptr ? Damping(component->drag(), dt) : 0;
                info.m_angularDamping = component != nullptr ? Damping(component->angularDrag(), dt) : 0;
                info.m_friction = Friction;
                auto rb = std::make_unique<btRigidBody>(info);
                rb->setActivationState(DISABLE_DEACTIVATION);
                rb->setLinearVelocity(body->getLinearVelocity());
                rb->setAngularVelocity(body->getAngularVelocity());
                rb->setUserIndex(static_cast<int>(originals.size()));
                world_->addRigidBody(rb.get());
                copy = rb.get();
                bodies_.push_back(std::move(rb));
            } else {
                auto fixed = std::make_unique<btCollisionObject>();
                fixed->setCollisionShape(shape);
                fixed->setWorldTransform(o->getWorldTransform() * offset);
                fixed->setFriction(Friction);
                fixed->setUserIndex(static_cast<int>(originals.size()));
                world_->addCollisionObject(fixed.get(), btBroadphaseProxy::StaticFilter,
                                           btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
                copy = fixed.get();
                fixed_.push_back(std::move(fixed));
            }
            copies[o] = copy;
            offsets_[copy] = offset;
            originals.push_back(o);
        }
        // Which pairs touch, decided once here from the layer's rules (layers, ignored pairs, bodies).
        filter_.count = originals.size();
        filter_.touch.assign(originals.size() * originals.size(), false);
        for (std::size_t a = 0; a < originals.size(); ++a) {
            for (std::size_t b = 0; b < originals.size(); ++b) {
                filter_.touch[a * originals.size() + b] =
                    a != b && layer.ObjectsAllowed(*originals[a], *originals[b]);
            }
        }
        for (int i = 0; i < source->getNumConstraints(); ++i) {
            auto* joint = dynamic_cast<Engine::Detail::JointConstraint*>(source->getConstraint(i));
            if (joint == nullptr) {
                continue;
            }
            CopyJoint(*joint, copies);
        }
        return true;
    }

    void Step(float dt) { world_->stepSimulation(dt, 0, dt); }

    /// The fastest body's speed, and the lowest body's height: a copy that holds together stays slow and
    /// above the floor.
    btScalar FastestSpeed() const {
        btScalar fastest = 0;
        for (const auto& body : bodies_) {
            fastest = std::max(fastest, body->getLinearVelocity().length());
        }
        return fastest;
    }
    int Pairs() const { return world_->getPairCache()->getNumOverlappingPairs(); }
    btScalar LowestHeight() const {
        btScalar lowest = SIMD_INFINITY;
        for (const auto& body : bodies_) {
            lowest = std::min(lowest, body->getCenterOfMassPosition().y());
        }
        return lowest;
    }

    ~PlainBulletArena() {
        // Constraints, then bodies, then shapes.
        for (auto& joint : joints_) {
            world_->removeConstraint(joint.get());
        }
        for (auto& body : bodies_) {
            world_->removeRigidBody(body.get());
        }
        for (auto& object : fixed_) {
            world_->removeCollisionObject(object.get());
        }
        joints_.clear();
        bodies_.clear();
        fixed_.clear();
        world_.reset();
    }

private:
    /// Bullet's damping per second that slows a body as the layer's drag does over one step.
    static btScalar Damping(float drag, float dt) {
        const float kept = std::max(0.0f, 1.0f - drag * dt);
        return 1 - std::pow(kept, 1 / dt);
    }

    // Bullet multiplies the two frictions: each 0.6^0.5, so that a pair has the layer's default 0.6.
    static constexpr btScalar Friction = 0.7745967f;

    struct Filter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            if ((p0->m_collisionFilterGroup & p1->m_collisionFilterMask) == 0 ||
                (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) == 0) {
                return false;
            }
            const auto a = static_cast<std::size_t>(
                static_cast<const btCollisionObject*>(p0->m_clientObject)->getUserIndex());
            const auto b = static_cast<std::size_t>(
                static_cast<const btCollisionObject*>(p1->m_clientObject)->getUserIndex());
            return a < count && b < count && touch[a * count + b];
        }
        std::size_t count = 0;
        std::vector<bool> touch;
    };

    /// A copy of a sphere, capsule or box, or of a compound's one child (`offset` its frame); a compound
    /// of several children is copied whole.
    bool CopyShape(const btCollisionShape& shape, btCollisionShape*& copy, btTransform& offset) {
        if (shape.getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
            const auto& compound = static_cast<const btCompoundShape&>(shape);
            if (compound.getNumChildShapes() == 1) {
                offset = compound.getChildTransform(0);
                return CopyShape(*compound.getChildShape(0), copy, offset);
            }
            auto whole = std::make_unique<btCompoundShape>();
            for (int i = 0; i < compound.getNumChildShapes(); ++i) {
                btCollisionShape* child = nullptr;
                btTransform childOffset = compound.getChildTransform(i);
                if (!CopyShape(*compound.getChildShape(i), child, childOffset)) {
                    return false;
                }
                whole->addChildShape(childOffset, child);
            }
            copy = whole.get();
            shapes_.push_back(std::move(whole));
            return true;
        }
        std::unique_ptr<btCollisionShape> made;
        switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            made = std::make_unique<btSphereShape>(static_cast<const btSphereShape&>(shape).getRadius());
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            const btScalar r = capsule.getRadius();
            const btScalar h = 2 * capsule.getHalfHeight();
            switch (capsule.getUpAxis()) {
            case 0:
                made = std::make_unique<btCapsuleShapeX>(r, h);
                break;
            case 2:
                made = std::make_unique<btCapsuleShapeZ>(r, h);
                break;
            default:
                made = std::make_unique<btCapsuleShape>(r, h);
                break;
            }
            break;
        }
        case BOX_SHAPE_PROXYTYPE:
            made = std::make_unique<btBoxShape>(
                static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
            break;
        case EMPTY_SHAPE_PROXYTYPE:
            made = std::make_unique<btEmptyShape>();
            break;
        default:
            return false;
        }
        copy = made.get();
        shapes_.push_back(std::move(made));
        return true;
    }

    void CopyJoint(const Engine::Detail::JointConstraint& joint,
                   const std::map<const btCollisionObject*, btCollisionObject*>& copies) {
        auto bodyOf = [&copies](const btRigidBody& body) -> btRigidBody& {
            const auto at = copies.find(&body);
            auto* copy = at != copies.end() ? btRigidBody::upcast(at->second) : nullptr;
            return copy != nullptr ? *copy : btTypedConstraint::getFixedBody();
        };
        btRigidBody& a = bodyOf(joint.getRigidBodyA());
        btRigidBody& b = bodyOf(joint.getRigidBodyB());
        // The frames are relative to the layer's body frames; a copy sits at its shape's frame in there.
        auto frameIn = [this](const btRigidBody& copy, const btTransform& frame) {
            const auto at = offsets_.find(&copy);
            return at != offsets_.end() ? at->second.inverse() * frame : frame;
        };
        auto c = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, frameIn(a, joint.getFrameOffsetA()),
                                                                  frameIn(b, joint.getFrameOffsetB()));
        auto& source = const_cast<Engine::Detail::JointConstraint&>(joint);
        for (int i = 0; i < 3; ++i) {
            const btTranslationalLimitMotor2& linear = *source.getTranslationalLimitMotor();
            c->setLimit(i, linear.m_lowerLimit[i], linear.m_upperLimit[i]);
            const btRotationalLimitMotor2& angular = *source.getRotationalLimitMotor(i);
            c->setLimit(i + 3, angular.m_loLimit, angular.m_hiLimit);
        }
        // The layer's slerp drive as a spring on each turn, at rest in the goal pose.
        if (joint.slerp.active) {
            btVector3 euler;
            btMatrix3x3(joint.slerp.goal).getEulerZYX(euler[2], euler[1], euler[0]);
            for (int i = 0; i < 3; ++i) {
                c->enableSpring(i + 3, true);
                c->setStiffness(i + 3, joint.slerp.stiffness, true);
                c->setDamping(i + 3, joint.slerp.damping, true);
                c->setEquilibriumPoint(i + 3, euler[i]);
            }
        }
        for (const auto& drive : joint.drives) {
            c->enableSpring(drive.dof, true);
            c->setStiffness(drive.dof, drive.stiffness, true);
            c->setDamping(drive.dof, drive.damping, true);
            c->setEquilibriumPoint(drive.dof, drive.target);
        }
        world_->addConstraint(c.get(), true);
        joints_.push_back(std::move(c));
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    Filter filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::map<const btCollisionObject*, btTransform> offsets_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btCollisionObject>> fixed_;
    std::vector<std::unique_ptr<btGeneric6DofSpring2Constraint>> joints_;
};

} // namespace Bench

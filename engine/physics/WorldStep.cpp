// The fixed step: transforms to bodies, the engine's velocity model, Bullet's solve, joint breaks and
// bodies back to transforms.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Convert.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldBullet.h"

#include <algorithm>

namespace Engine::Detail {

namespace {

btTransform ComFrame(const Vector3& centerOfMass, const Vector3& position, const Quaternion& rotation) {
    return ToBt(position, rotation) * btTransform(btQuaternion::getIdentity(), ToBt(centerOfMass));
}

bool SamePose(const Vector3& p, const Quaternion& r, const Vector3& p2, const Quaternion& r2) {
    // Exact: the last write-back read these same values, so any difference is a write by the game.
    return p.x == p2.x && p.y == p2.y && p.z == p2.z && r.x == r2.x && r.y == r2.y && r.z == r2.z &&
           r.w == r2.w;
}

} // namespace

void DynamicsWorld::solveConstraints(btContactSolverInfo& info) {
    // A body's maxDepenetrationVelocity caps the speed at which contacts push it out of an overlap: the
    // contact's error reduction is lowered so that depth * erp / dt stays below the cap.
    const int manifolds = getDispatcher()->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold& manifold = *getDispatcher()->getManifoldByIndexInternal(m);
        float cap = 1e32f;
        for (const btCollisionObject* o : {manifold.getBody0(), manifold.getBody1()}) {
            if (o->getUserIndex() == TagBody) {
                cap = std::min(
                    cap, static_cast<const Rigidbody*>(o->getUserPointer())->maxDepenetrationVelocity());
            }
        }
        if (!(cap < 1e30f)) {
            continue;
        }
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            btManifoldPoint& point = manifold.getContactPoint(p);
            const btScalar depth = -point.getDistance();
            if (depth <= 0) {
                continue;
            }
            const btScalar erp = std::min(info.m_erp2, std::max(cap, 0.0f) * info.m_timeStep / depth);
            point.m_contactERP = erp;
            point.m_contactPointFlags |= BT_CONTACT_FLAG_HAS_CONTACT_ERP;
        }
    }
    btDiscreteDynamicsWorld::solveConstraints(info);
}

namespace {
bool StaticCollider(const btCollisionObject& object) {
    return object.getInternalType() == btCollisionObject::CO_COLLISION_OBJECT && object.isStaticObject();
}
} // namespace

void DynamicsWorld::updateAabbs() {
    // A static collider's box changes only when the layer moves or resizes it, which places it then.
    // Its broadphase entry is still touched each step: the broadphase keeps what is touched among its
    // moving proxies, and its search order stays what it was.
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* object = m_collisionObjects[i];
        if (StaticCollider(*object)) {
            btBroadphaseProxy* proxy = object->getBroadphaseHandle();
            getBroadphase()->setAabb(proxy, proxy->m_aabbMin, proxy->m_aabbMax, getDispatcher());
        } else {
            updateSingleAabb(object);
        }
    }
}

void DynamicsWorld::PlaceBox(btCollisionObject& object) {
    if (!StaticCollider(object)) {
        updateSingleAabb(&object);
        return;
    }
    btVector3 low;
    btVector3 high;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    getBroadphase()->setAabb(object.getBroadphaseHandle(), low, high, getDispatcher());
}

void PhysicsWorld::SyncTransforms() {
    Refresh();
    if (!bullet_) {
        return;
    }
    for (Rigidbody* body : bodies_) {
        if (!body->inWorld_) {
            continue;
        }
        const Transform& t = *body->transform();
        const Vector3 p = t.position();
        const Quaternion r = t.rotation();
        if (SamePose(p, r, body->syncedPosition_, body->syncedRotation_)) {
            continue;
        }
        btRigidBody& rb = *body->body_;
        const btTransform frame = ComFrame(body->centerOfMass_, p, r);
        rb.setWorldTransform(frame);
        rb.setInterpolationWorldTransform(frame);
        rb.activate(true);
        bullet_->world->updateSingleAabb(&rb);
        body->syncedPosition_ = p;
        body->syncedRotation_ = r;
    }
    for (Collider* collider : colliders_) {
        if (!collider->object_ || collider->host_ != nullptr) {
            continue;
        }
        const Transform& t = *collider->transform();
        const Vector3 p = t.position();
        const Quaternion r = t.rotation();
        if (SamePose(p, r, collider->syncedPosition_, collider->syncedRotation_)) {
            continue;
        }
        const btTransform shapeFrame(btQuaternion::getIdentity(),
                                     ToBt(Vector3::Scale(collider->ShapeCenter(), collider->builtScale_)));
        collider->object_->setWorldTransform(ToBt(p, r) * shapeFrame);
        bullet_->world->PlaceBox(*collider->object_);
        collider->syncedPosition_ = p;
        collider->syncedRotation_ = r;
    }
    FollowChildColliders();
    UpdateRiders();
}

void PhysicsWorld::FollowChildColliders() {
    // Colliders on child objects of a body move with it; when the game moves one relative to its body,
    // the compound child and the body's mass follow.
    for (Rigidbody* body : bodies_) {
        if (body->inWorld_ && body->compound_ && FollowChildren(*body)) {
            RefitBody(*body);
        }
    }
}

void PhysicsWorld::UpdateRiders() {
    for (Collider* collider : colliders_) {
        Rigidbody* host = collider->host_;
        if (!collider->object_ || host == nullptr || !host->inWorld_) {
            continue;
        }
        // A trigger riding on a body keeps its place relative to the body's object.
        const Transform& t = *collider->transform();
        const btTransform shapeFrame(btQuaternion::getIdentity(),
                                     ToBt(Vector3::Scale(collider->ShapeCenter(), collider->builtScale_)));
        collider->object_->setWorldTransform(ToBt(t.position(), t.rotation()) * shapeFrame);
        bullet_->world->updateSingleAabb(collider->object_.get());
        collider->syncedPosition_ = t.position();
        collider->syncedRotation_ = t.rotation();
    }
}

void PhysicsWorld::Integrate(float dt) {
    const btVector3 g = ToBt(gravity);
    for (Rigidbody* body : bodies_) {
        if (!body->inWorld_) {
            continue;
        }
        btRigidBody& rb = *body->body_;
        if (body->isKinematic_) {
            body->stepStartVelocity_ = FromBt(rb.getLinearVelocity());
            if (body->hasMoveTarget_ || body->hasRotationTarget_) {
                const Vector3 p = body->hasMoveTarget_ ? body->movePosition_ : body->transform()->position();
                const Quaternion r =
                    body->hasRotationTarget_ ? body->moveRotation_ : body->transform()->rotation();
                // Only the target frame: Bullet derives the body's velocity from the move, so what rests on
                // it is carried along.
                rb.setWorldTransform(ComFrame(body->centerOfMass_, p, r));
                body->hasMoveTarget_ = body->hasRotationTarget_ = false;
            }
            body->linearDelta_ = body->angularDelta_ = body->torqueImpulse_ = Vector3::zero;
            continue;
        }
        if (body->hasMoveTarget_ || body->hasRotationTarget_) {
            const Vector3 p = body->hasMoveTarget_ ? body->movePosition_ : body->transform()->position();
            const Quaternion r =
                body->hasRotationTarget_ ? body->moveRotation_ : body->transform()->rotation();
            const btTransform frame = ComFrame(body->centerOfMass_, p, r);
            rb.setWorldTransform(frame);
            rb.setInterpolationWorldTransform(frame);
            body->hasMoveTarget_ = body->hasRotationTarget_ = false;
            rb.activate(true);
        }
        const bool pushed = !(body->linearDelta_ == Vector3::zero) ||
                            !(body->angularDelta_ == Vector3::zero) ||
                            !(body->torqueImpulse_ == Vector3::zero);
        btVector3 v = rb.getLinearVelocity();
        btVector3 w = rb.getAngularVelocity();
        body->stepStartVelocity_ = FromBt(v);
        if (pushed) {
            rb.activate(true);
        }
        if (!rb.isActive()) {
            body->linearDelta_ = body->angularDelta_ = body->torqueImpulse_ = Vector3::zero;
            continue;
        }
        v += ToBt(body->linearDelta_);
        if (body->useGravity_) {
            v += g * dt;
        }
        w += ToBt(body->angularDelta_) + rb.getInvInertiaTensorWorld() * ToBt(body->torqueImpulse_);
        v *= std::max(0.0f, 1.0f - body->drag_ * dt);
        w *= std::max(0.0f, 1.0f - body->angularDrag_ * dt);
        const float spin = w.length();
        if (spin > body->maxAngularVelocity_ && spin > 0.0f) {
            w *= body->maxAngularVelocity_ / spin;
        }
        v *= rb.getLinearFactor();
        w *= rb.getAngularFactor();
        rb.setLinearVelocity(v);
        rb.setAngularVelocity(w);
        body->linearDelta_ = body->angularDelta_ = body->torqueImpulse_ = Vector3::zero;
    }
}

void PhysicsWorld::Step(float dt) {
    if (!bullet_) {
        return;
    }
    lastStepDt = dt;
    SyncTransforms();
    if (!bullet_) {
        return;
    }
    RefilterPairs();
    Integrate(dt);
    PrepareDrives(dt);
    bullet_->world->stepSimulation(dt, 0, dt);
    BreakJoints();
    ProjectJoints();
    WriteBack();
    UpdateRiders();
    CollectAndDeliverEvents();
}

void PhysicsWorld::WriteBack() {
    std::vector<Rigidbody*> order;
    order.reserve(bodies_.size());
    for (Rigidbody* body : bodies_) {
        if (body->inWorld_) {
            // Measured each step: game code re-parents bodies.
            int depth = 0;
            for (const Transform* p = body->transform()->parent(); p != nullptr; p = p->parent()) {
                ++depth;
            }
            body->depth_ = depth;
            order.push_back(body);
        }
    }
    // Parents first, so a child body's pose is not moved again by its parent's write.
    std::stable_sort(order.begin(), order.end(),
                     [](const Rigidbody* a, const Rigidbody* b) { return a->depth_ < b->depth_; });
    const bool nested = !order.empty() && order.back()->depth_ != order.front()->depth_;
    for (Rigidbody* body : order) {
        const btRigidBody& rb = *body->body_;
        const btTransform pose =
            rb.getWorldTransform() * btTransform(btQuaternion::getIdentity(), -ToBt(body->centerOfMass_));
        Quaternion r = FromBt(pose.getRotation());
        body->transform()->SetPositionAndRotation(FromBt(pose.getOrigin()), r);
        if (!nested) {
            body->syncedPosition_ = body->transform()->position();
            body->syncedRotation_ = body->transform()->rotation();
        }
    }
    if (nested) {
        for (Rigidbody* body : order) {
            body->syncedPosition_ = body->transform()->position();
            body->syncedRotation_ = body->transform()->rotation();
        }
    }
}

void PhysicsWorld::BreakJoints() {
    std::vector<std::pair<Joint*, float>> breaking;
    for (Joint* joint : joints_) {
        if (!joint->constraint_ || !joint->feedback_) {
            continue;
        }
        const btJointFeedback& fb = *joint->feedback_;
        const bool swapped = joint->builtBody_ != nullptr && joint->SwapBodies() && joint->builtConnected_;
        const btVector3 force = swapped ? fb.m_appliedForceBodyA : fb.m_appliedForceBodyB;
        btVector3 torque = swapped ? fb.m_appliedTorqueBodyA : fb.m_appliedTorqueBodyB;
        // Torque about the anchor rather than about the body's centre of mass.
        const btRigidBody& own = *joint->builtBody_->body_;
        const btTransform& frame = swapped ? joint->constraint_->getCalculatedTransformA()
                                           : joint->constraint_->getCalculatedTransformB();
        torque -= (frame.getOrigin() - own.getCenterOfMassPosition()).cross(force);
        joint->currentForce_ = FromBt(force);
        joint->currentTorque_ = FromBt(torque);
        // The listeners hear what broke the joint: its force, or else its torque.
        if (force.length() > joint->breakForce_) {
            breaking.emplace_back(joint, force.length());
        } else if (torque.length() > joint->breakTorque_) {
            breaking.emplace_back(joint, torque.length());
        }
    }
    for (const auto& [joint, load] : breaking) {
        BreakJoint(*joint, load);
    }
}

} // namespace Engine::Detail

#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Convert.h"
#include "engine/physics/Joint.h"
#include "engine/physics/JointConstraint.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldBullet.h"
#include "engine/physics/WorldEvents.h"

#include <algorithm>
#include <limits>

namespace Engine::Detail {

namespace {

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    auto at = std::find(list.begin(), list.end(), item);
    if (at != list.end()) {
        list.erase(at);
    }
}

} // namespace

Rigidbody* PhysicsWorld::FindHost(const Collider& collider) {
    for (Transform* t = collider.transform(); t != nullptr; t = t->parent()) {
        std::vector<Rigidbody*> bodies;
        t->gameObject()->GetComponents(bodies);
        for (Rigidbody* body : bodies) {
            if (body->registered_) {
                return body;
            }
        }
    }
    return nullptr;
}

namespace {

btTransform PoseOf(const Transform& t) {
    return ToBt(t.position(), t.rotation());
}

int DepthOf(const Transform* t) {
    int depth = 0;
    for (const Transform* p = t->parent(); p != nullptr; p = p->parent()) {
        ++depth;
    }
    return depth;
}

/// The body's Bullet frame: its pose moved to the centre of mass.
btTransform CenterOfMassFrame(const Vector3& centerOfMass, const btTransform& pose) {
    return pose * btTransform(btQuaternion::getIdentity(), ToBt(centerOfMass));
}

} // namespace

namespace {
// Colliders can outlive the world at process exit; their destructors must not revive it.
PhysicsWorld* liveWorld = nullptr;
// No game object has it: a collider with it has its pairs refiltered at the next step.
constexpr std::int32_t UnfilteredLayer = std::numeric_limits<std::int32_t>::min();
} // namespace

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    return world;
}

void PhysicsWorld::ForgetCollider(std::int32_t instanceId) {
    if (liveWorld != nullptr) {
        liveWorld->ignoredPairs.Forget(instanceId);
    }
}

PhysicsWorld::PhysicsWorld() {
    liveWorld = this;
    // Shutdown is the engine as at process start: the settings go back to their defaults, and the Bullet
    // world goes with the last component the shutdown destroys.
    Application::shuttingDown().Add(Action<>([] {
        PhysicsWorld::Get().Reset();
        PhysicsSettings::Reset();
    }));
}
PhysicsWorld::~PhysicsWorld() {
    liveWorld = nullptr;
}

void PhysicsWorld::EnsureWorld() {
    if (!hooked_) {
        hooked_ = true;
        PlayerLoop::Add(LoopPoint::PhysicsStep,
                        Action<>([] { PhysicsWorld::Get().Step(Time::fixedDeltaTime()); }));
    }
    if (bullet_) {
        return;
    }
    auto b = std::make_unique<Bullet>();
    b->configuration = std::make_unique<btDefaultCollisionConfiguration>();
    b->dispatcher = std::make_unique<btCollisionDispatcher>(b->configuration.get());
    InstallNearCallback(*b->dispatcher);
    RegisterCapsuleBox(*b->dispatcher, b->capsuleBox);
    b->broadphase = std::make_unique<btDbvtBroadphase>();
    b->solver = std::make_unique<DriveSolver>();
    b->world = std::make_unique<DynamicsWorld>(b->dispatcher.get(), b->broadphase.get(), b->solver.get(),
                                               b->configuration.get());
    // Gravity and damping are applied by Integrate with the engine's model.
    b->world->setGravity(btVector3(0, 0, 0));
    b->world->getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    b->emptyShape = std::make_unique<btEmptyShape>();
    b->pairFilter = MakePairFilter(*b->broadphase->getOverlappingPairCache());
    b->broadphase->getOverlappingPairCache()->setOverlapFilterCallback(b->pairFilter.get());
    filterVersion_ = PhysicsSettings::Version();
    refilterAll_ = false;
    InstallCallbacks();
    bullet_ = std::move(b);
}

void PhysicsWorld::TearDownIfEmpty() {
    if (!bullet_ || !bodies_.empty() || !colliders_.empty() || !joints_.empty()) {
        return;
    }
    // Everything registered has already taken its constraints, bodies and shapes out; the world goes last.
    bullet_->world.reset();
    bullet_->solver.reset();
    bullet_->broadphase.reset();
    bullet_->dispatcher.reset();
    bullet_->configuration.reset();
    bullet_.reset();
    previous_.reset();
}

void PhysicsWorld::Register(Collider& collider) {
    if (collider.registered_) {
        return;
    }
    collider.registered_ = true;
    collider.shapeDirty_ = true;
    colliders_.push_back(&collider);
    EnsureWorld();
    dirty_ = true;
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (!collider.registered_) {
        return;
    }
    DetachCollider(collider);
    collider.shape_.reset();
    collider.registered_ = false;
    Erase(colliders_, &collider);
    dirty_ = true;
    TearDownIfEmpty();
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body.registered_) {
        return;
    }
    body.registered_ = true;
    body.shapeDirty_ = true;
    bodies_.push_back(&body);
    EnsureWorld();
    dirty_ = true;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (!body.registered_) {
        return;
    }
    DropConstraintsOf(body);
    RemoveBodyFromWorld(body);
    for (Collider* c : body.colliders_) {
        c->host_ = nullptr;
    }
    // Riding triggers and compound children fall back to being placed afresh.
    for (Collider* c : colliders_) {
        if (c->host_ == &body) {
            DetachCollider(*c);
        }
    }
    body.colliders_.clear();
    body.body_.reset();
    body.compound_.reset();
    body.registered_ = false;
    Erase(bodies_, &body);
    dirty_ = true;
    TearDownIfEmpty();
}

void PhysicsWorld::Register(Joint& joint) {
    if (joint.registered_) {
        return;
    }
    joint.registered_ = true;
    joint.framesDirty_ = true;
    joints_.push_back(&joint);
    EnsureWorld();
    dirty_ = true;
}

void PhysicsWorld::Unregister(Joint& joint) {
    if (!joint.registered_) {
        return;
    }
    RemoveConstraint(joint);
    joint.registered_ = false;
    Erase(joints_, &joint);
    dirty_ = true;
    TearDownIfEmpty();
}

void PhysicsWorld::RemoveBodyFromWorld(Rigidbody& body) {
    if (body.inWorld_ && bullet_) {
        // What the body was doing is kept for when it returns.
        body.velocity_ = FromBt(body.body_->getLinearVelocity());
        body.angularVelocity_ = FromBt(body.body_->getAngularVelocity());
        bullet_->world->removeRigidBody(body.body_.get());
    }
    body.inWorld_ = false;
}

void PhysicsWorld::DropConstraintsOf(Rigidbody& body) {
    for (Joint* joint : joints_) {
        if (joint->builtBody_ == &body || joint->builtConnected_ == &body) {
            RemoveConstraint(*joint);
            joint->framesDirty_ = true;
        }
    }
}

void PhysicsWorld::DetachCollider(Collider& collider) {
    if (collider.object_) {
        if (bullet_) {
            bullet_->world->removeCollisionObject(collider.object_.get());
        }
        collider.object_.reset();
    }
    if (Rigidbody* host = collider.host_) {
        auto at = std::find(host->colliders_.begin(), host->colliders_.end(), &collider);
        if (at != host->colliders_.end()) {
            // The compound is rebuilt; take the body out now so no contact keeps a stale child index.
            RemoveBodyFromWorld(*host);
            if (host->compound_) {
                host->compound_->removeChildShape(collider.shape_.get());
            } else if (bullet_ && host->body_ && host->body_->getCollisionShape() == collider.shape_.get()) {
                host->body_->setCollisionShape(
                    bullet_->emptyShape.get()); // the shape may go with the collider
            }
            host->colliders_.erase(at);
            host->shapeDirty_ = true;
        }
        collider.host_ = nullptr;
    }
}

void PhysicsWorld::Refresh() {
    if (!dirty_ || !bullet_) {
        return;
    }
    dirty_ = false;
    for (Rigidbody* body : bodies_) {
        if (!body->body_) {
            btRigidBody::btRigidBodyConstructionInfo info(body->mass_, nullptr, bullet_->emptyShape.get());
            body->body_ = std::make_unique<btRigidBody>(info);
            body->body_->setUserPointer(body);
            body->body_->setUserIndex(TagBody);
            body->body_->setFlags(
                0); // no gyroscopic term: bodies keep spinning about the axis they were given
            body->shapeDirty_ = true;
        }
    }
    std::sort(colliders_.begin(), colliders_.end(),
              [](const Collider* a, const Collider* b) { return a->Sequence() < b->Sequence(); });
    for (Collider* collider : colliders_) {
        PlaceCollider(*collider);
    }
    for (Rigidbody* body : bodies_) {
        if (body->shapeDirty_ || !body->inWorld_) {
            RebuildBody(*body);
        }
    }
    for (Joint* joint : joints_) {
        if (!joint->constraint_ || joint->framesDirty_) {
            BuildJoint(*joint);
        } else if (joint->settingsDirty_) {
            ApplyJointSettings(*joint);
        }
    }
    UpdateSolverSettings();
}

void PhysicsWorld::PlaceCollider(Collider& collider) {
    Rigidbody* host = FindHost(collider);
    const Vector3 scale = collider.transform()->lossyScale();
    const bool rides = host != nullptr && collider.isTrigger_;
    const bool inCompound = collider.host_ != nullptr && !collider.object_ &&
                            std::find(collider.host_->colliders_.begin(), collider.host_->colliders_.end(),
                                      &collider) != collider.host_->colliders_.end();
    const bool placed = inCompound
                            ? (collider.host_ == host && !rides)
                            : (collider.object_ != nullptr && collider.host_ == host && (rides || !host));
    bool shapeStale = collider.shapeDirty_ || !collider.shape_ || !(collider.builtScale_ == scale);
    if (placed && !shapeStale && collider.sizeDirty_) {
        collider.sizeDirty_ = false;
        if (collider.ResizeShape(*collider.shape_, scale)) {
            Rigidbody* owner = collider.host_;
            const bool built = inCompound && (owner->compound_ ||
                                              owner->body_->getCollisionShape() == collider.shape_.get());
            if (built && !owner->shapeDirty_ && owner->inWorld_) {
                RefitBody(*owner); // its share of the mass changed with its volume
            } else {
                UpdateBounds(collider);
            }
            return;
        }
        shapeStale = true;
    }
    if (placed && !shapeStale) {
        return;
    }
    DetachCollider(collider);
    if (shapeStale) {
        collider.shape_.reset();
        collider.shape_ = collider.CreateShape(scale);
        collider.shape_->setUserPointer(&collider);
        collider.builtScale_ = scale;
        collider.shapeDirty_ = false;
        collider.sizeDirty_ = false;
    }
    collider.host_ = host;
    if (host != nullptr && !rides) {
        host->colliders_.push_back(&collider);
        std::sort(host->colliders_.begin(), host->colliders_.end(),
                  [](const Collider* a, const Collider* b) { return a->Sequence() < b->Sequence(); });
        RemoveBodyFromWorld(*host);
        host->shapeDirty_ = true;
        return;
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(collider.shape_.get());
    object->setUserPointer(&collider);
    object->setUserIndex(TagCollider);
    const Transform& t = *collider.transform();
    const btTransform shapeFrame(btQuaternion::getIdentity(),
                                 ToBt(Vector3::Scale(collider.ShapeCenter(), scale)));
    object->setWorldTransform(PoseOf(t) * shapeFrame);
    object->setFriction(0.6f);
    object->setActivationState(DISABLE_DEACTIVATION);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (collider.isTrigger_) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    int group = btBroadphaseProxy::StaticFilter;
    int mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
    if (collider.isTrigger_ && !rides) {
        // A static trigger: its own group, so that kinematic bodies meet it (but not other statics).
        group = btBroadphaseProxy::SensorTrigger;
        mask = btBroadphaseProxy::AllFilter ^
               (btBroadphaseProxy::StaticFilter | btBroadphaseProxy::SensorTrigger);
    }
    if (rides) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        group = btBroadphaseProxy::DefaultFilter;
        mask = btBroadphaseProxy::AllFilter;
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    }
    object->setCollisionFlags(flags);
    collider.syncedPosition_ = t.position();
    collider.syncedRotation_ = t.rotation();
    collider.pairLayer_ = collider.gameObject()->layer();
    bullet_->world->addCollisionObject(object.get(), group, mask);
    collider.object_ = std::move(object);
}

void PhysicsWorld::UpdateBounds(Collider& collider) {
    if (collider.object_) {
        bullet_->world->PlaceBox(*collider.object_);
        return;
    }
    Rigidbody* host = collider.host_;
    if (host == nullptr || !host->compound_) {
        return; // the body is rebuilt around the resized shape anyway
    }
    btCompoundShape& compound = *host->compound_;
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        if (compound.getChildShape(i) == collider.shape_.get()) {
            // Same frame: only the child's box and the compound's box are refreshed, its caches stay.
            compound.updateChildTransform(i, compound.getChildTransform(i), true);
        }
    }
    if (host->inWorld_) {
        bullet_->world->updateSingleAabb(host->body_.get());
    }
}

btTransform PhysicsWorld::ChildFrame(const Collider& c) {
    const btTransform shapeFrame(btQuaternion::getIdentity(),
                                 ToBt(Vector3::Scale(c.ShapeCenter(), c.builtScale_)));
    return ToBt(c.bodyLocalPosition_, c.bodyLocalRotation_) * shapeFrame;
}

void PhysicsWorld::ComputeMass(Rigidbody& body) {
    // Each collider's share of the mass goes by its volume.
    float totalVolume = 0.0f;
    for (const Collider* c : body.colliders_) {
        totalVolume += c->Volume(c->builtScale_);
    }
    const auto share = [&](const Collider& c) {
        return totalVolume > 0.0f ? c.Volume(c.builtScale_) / totalVolume
                                  : 1.0f / static_cast<float>(body.colliders_.size());
    };
    if (!body.explicitCenterOfMass_) {
        Vector3 com = Vector3::zero;
        for (const Collider* c : body.colliders_) {
            com += FromBt(ChildFrame(*c).getOrigin()) * share(*c);
        }
        body.centerOfMass_ = com;
    }
    if (!body.explicitInertia_) {
        btMatrix3x3 sum(0, 0, 0, 0, 0, 0, 0, 0, 0);
        for (const Collider* c : body.colliders_) {
            const float mass = body.mass_ * share(*c);
            const btTransform frame = ChildFrame(*c);
            const Vector3 unit = c->UnitInertia(c->builtScale_);
            const btMatrix3x3& r = frame.getBasis();
            btMatrix3x3 local(unit.x * mass, 0, 0, 0, unit.y * mass, 0, 0, 0, unit.z * mass);
            btMatrix3x3 rotated = r * local * r.transpose();
            const btVector3 d = frame.getOrigin() - ToBt(body.centerOfMass_);
            const btScalar dd = d.dot(d);
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) {
                    rotated[i][j] += mass * ((i == j ? dd : 0.0f) - d[i] * d[j]);
                }
            }
            for (int i = 0; i < 3; ++i) {
                sum[i] += rotated[i];
            }
        }
        body.inertia_ =
            body.colliders_.empty() ? Vector3::one * body.mass_ : Vector3(sum[0][0], sum[1][1], sum[2][2]);
    }
}

void PhysicsWorld::RebuildBody(Rigidbody& body) {
    RemoveBodyFromWorld(body);
    const Vector3 oldCenter = body.centerOfMass_;
    const Transform& t = *body.transform();
    const btTransform pose = PoseOf(t);
    const btTransform inversePose = pose.inverse();
    for (Collider* c : body.colliders_) {
        const btTransform local = inversePose * PoseOf(*c->transform());
        c->bodyLocalPosition_ = FromBt(local.getOrigin());
        c->bodyLocalRotation_ = FromBt(local.getRotation());
    }
    ComputeMass(body);
    // Joints keep their rest pose unless the body's frame moved under them.
    if (!(oldCenter.x == body.centerOfMass_.x && oldCenter.y == body.centerOfMass_.y &&
          oldCenter.z == body.centerOfMass_.z)) {
        DropConstraintsOf(body);
    }

    btCollisionShape* shape = bullet_->emptyShape.get();
    body.compound_.reset();
    if (body.colliders_.size() == 1 && body.colliders_.front()->gameObject() == body.gameObject() &&
        !body.explicitCenterOfMass_) {
        // One collider on the body's own object, so at its centre of mass and turned with it: its shape is
        // the body's, without a one-child compound around it, whose pass costs more than the shape's own.
        shape = body.colliders_.front()->shape_.get();
    } else if (!body.colliders_.empty()) {
        body.compound_ = std::make_unique<btCompoundShape>(false, static_cast<int>(body.colliders_.size()));
        const btTransform toCom(btQuaternion::getIdentity(), -ToBt(body.centerOfMass_));
        for (const Collider* c : body.colliders_) {
            body.compound_->addChildShape(toCom * ChildFrame(*c), c->shape_.get());
        }
        shape = body.compound_.get();
    }
    btRigidBody& rb = *body.body_;
    rb.setCollisionShape(shape);
    const bool kinematic = body.isKinematic_;
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    rb.setCollisionFlags(flags);
    rb.setActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    rb.forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    rb.setDamping(0, 0);
    const btTransform frame = CenterOfMassFrame(body.centerOfMass_, pose);
    rb.setWorldTransform(frame);
    rb.setInterpolationWorldTransform(frame);
    ApplyBodySettings(body);
    rb.setLinearVelocity(kinematic ? btVector3(0, 0, 0) : ToBt(body.velocity_));
    rb.setAngularVelocity(kinematic ? btVector3(0, 0, 0) : ToBt(body.angularVelocity_));
    rb.setInterpolationLinearVelocity(rb.getLinearVelocity());
    rb.setInterpolationAngularVelocity(rb.getAngularVelocity());
    body.syncedPosition_ = t.position();
    body.syncedRotation_ = t.rotation();
    body.depth_ = DepthOf(&t);
    for (Collider* c : body.colliders_) {
        c->pairLayer_ = c->gameObject()->layer();
    }
    // Bullet files kinematic bodies with the static ones, which never meet; here they meet dynamic bodies,
    // riding triggers and static triggers, but still not static or kinematic colliders.
    if (kinematic) {
        bullet_->world->addRigidBody(&rb, btBroadphaseProxy::KinematicFilter,
                                     btBroadphaseProxy::AllFilter ^ (btBroadphaseProxy::StaticFilter |
                                                                     btBroadphaseProxy::KinematicFilter));
    } else {
        bullet_->world->addRigidBody(&rb);
    }
    rb.setGravity(btVector3(0, 0, 0));
    body.inWorld_ = true;
    body.shapeDirty_ = false;
    for (Joint* joint : joints_) {
        if (!joint->constraint_) {
            joint->framesDirty_ = true; // it may have waited for this body
        }
    }
    // Triggers riding on the body follow its new frame, and their pairs are decided again by the body's
    // new settings.
    for (Collider* collider : colliders_) {
        if (collider->host_ == &body && collider->object_) {
            collider->syncedPosition_ = Vector3::positiveInfinity;
            collider->pairLayer_ = UnfilteredLayer;
        }
    }
}

void PhysicsWorld::RefitBody(Rigidbody& body) {
    const Vector3 oldCenter = body.centerOfMass_;
    ComputeMass(body);
    if (body.compound_) {
        btCompoundShape& compound = *body.compound_;
        const btTransform toCom(btQuaternion::getIdentity(), -ToBt(body.centerOfMass_));
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
            compound.updateChildTransform(
                i, toCom * ChildFrame(*body.colliders_[static_cast<std::size_t>(i)]), false);
        }
        compound.recalculateLocalAabb();
    }
    btRigidBody& rb = *body.body_;
    const btVector3 shift = ToBt(body.centerOfMass_ - oldCenter);
    if (!shift.isZero()) {
        // The object keeps its pose; the body's frame, the velocity of its centre and the joints' frames
        // in it move with the centre.
        const btTransform frame = rb.getWorldTransform() * btTransform(btQuaternion::getIdentity(), shift);
        rb.setLinearVelocity(rb.getLinearVelocity() +
                             rb.getAngularVelocity().cross(rb.getWorldTransform().getBasis() * shift));
        rb.setWorldTransform(frame);
        rb.setInterpolationWorldTransform(frame);
        const btTransform back(btQuaternion::getIdentity(), -shift);
        for (Joint* joint : joints_) {
            if (!joint->constraint_) {
                continue;
            }
            btGeneric6DofSpring2Constraint& c = *joint->constraint_;
            if (&c.getRigidBodyA() == &rb) {
                c.setFrames(back * c.getFrameOffsetA(), c.getFrameOffsetB());
            } else if (&c.getRigidBodyB() == &rb) {
                c.setFrames(c.getFrameOffsetA(), back * c.getFrameOffsetB());
            }
        }
    }
    ApplyBodySettings(body);
    if (body.inWorld_) {
        bullet_->world->updateSingleAabb(&rb);
    }
}

bool PhysicsWorld::FollowChildren(Rigidbody& body) {
    bool moved = false;
    bool framed = false; // the body's frame is only needed for colliders on other objects
    btTransform inverse = btTransform::getIdentity();
    for (Collider* c : body.colliders_) {
        if (c->gameObject() == body.gameObject()) {
            continue;
        }
        if (!framed) {
            inverse = PoseOf(*body.transform()).inverse();
            framed = true;
        }
        const btTransform local = inverse * PoseOf(*c->transform());
        const Vector3 p = FromBt(local.getOrigin());
        const Quaternion r = FromBt(local.getRotation());
        if ((p - c->bodyLocalPosition_).SqrMagnitude() < 1e-10f &&
            Quaternion::Dot(r, c->bodyLocalRotation_) > 1.0f - 1e-9f) {
            continue;
        }
        c->bodyLocalPosition_ = p;
        c->bodyLocalRotation_ = r;
        moved = true;
    }
    return moved;
}

void PhysicsWorld::RefreshBody(Rigidbody& body) {
    Refresh();
    if (body.registered_ && body.inWorld_ && body.compound_ && !body.shapeDirty_ && FollowChildren(body)) {
        RefitBody(body);
    }
}

void PhysicsWorld::ApplyBodySettings(Rigidbody& body) {
    btRigidBody& rb = *body.body_;
    const bool kinematic = body.isKinematic_;
    rb.setMassProps(kinematic ? 0.0f : body.mass_, kinematic ? btVector3(0, 0, 0) : ToBt(body.inertia_));
    const float sleepSpeed = btSqrt(2.0f * body.sleepThreshold_);
    rb.setSleepingThresholds(sleepSpeed, sleepSpeed);
    const auto c = body.constraints_;
    rb.setLinearFactor(btVector3(HasAny(c, RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                                 HasAny(c, RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                                 HasAny(c, RigidbodyConstraints::FreezePositionZ) ? 0 : 1));
    rb.setAngularFactor(btVector3(HasAny(c, RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                                  HasAny(c, RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                                  HasAny(c, RigidbodyConstraints::FreezeRotationZ) ? 0 : 1));
    if (body.detection_ != CollisionDetectionMode::Discrete && rb.getCollisionShape() != nullptr) {
        btVector3 lo, hi;
        rb.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 extent = hi - lo;
        const float smallest = std::min({extent.x(), extent.y(), extent.z()});
        rb.setCcdMotionThreshold(smallest * 0.5f);
        rb.setCcdSweptSphereRadius(smallest * 0.4f);
    } else {
        rb.setCcdMotionThreshold(0);
    }
    rb.updateInertiaTensor();
    if (body.inWorld_) {
        rb.activate(true);
    }
}

void PhysicsWorld::UpdateSolverSettings() {
    int iterations = 0;
    for (const Rigidbody* body : bodies_) {
        if (!body->isKinematic_) {
            iterations = std::max(iterations, body->solverIterations_);
        }
    }
    tunedIterations_ = iterations > 0 ? iterations : 6;
    bullet_->world->getSolverInfo().m_numIterations = BulletIterations(tunedIterations_);
}

int PhysicsWorld::BulletIterations(int tuned) {
    // The counts were tuned on another solver: Bullet's, with its contacts and drive rows starting from
    // the last step's impulses, holds the hero's moves in half of them (the hero tests judge them).
    // Joints without a drive keep the full count (PrepareDrives).
    return std::max(1, (tuned + 1) / 2);
}

btCollisionWorld* PhysicsWorld::QueryWorld() {
    Refresh();
    return bullet_ ? bullet_->world.get() : nullptr;
}

void PhysicsWorld::Reset() {
    gravity = Vector3(0.0f, -9.81f, 0.0f);
    queriesHitTriggers = true;
    ignoredPairs.Clear();
    refilterAll_ = bullet_ != nullptr;
    previous_.reset();
    TearDownIfEmpty();
}

} // namespace Engine::Detail

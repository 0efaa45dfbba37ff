#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Convert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <btBulletCollisionCommon.h>

namespace Engine {

Collider::Collider() = default;
Collider::~Collider() {
    // Instance ids are never handed out twice, but the pairs would stay for the life of the process.
    Detail::PhysicsWorld::ForgetCollider(GetInstanceID());
}

Collider& Collider::operator=(const Collider& other) {
    Component::operator=(other);
    enabled_ = other.enabled_;
    isTrigger_ = other.isTrigger_;
    contactOffset_ = other.contactOffset_;
    material_ = other.material_;
    ownMaterial_ = false;
    shapeDirty_ = true;
    return *this;
}

void Collider::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    if (gameObject() == nullptr || !gameObject()->activeInHierarchy() || !HasAwoken()) {
        return;
    }
    // The engine's own hooks track the switch, as for behaviours.
    if (enabled) {
        Runtime::Get().Wake(*this);
    } else {
        Runtime::Get().Sleep(*this);
    }
}

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ != trigger) {
        isTrigger_ = trigger;
        ShapeChanged();
    }
}

void Collider::SetSharedMaterial(SharedPhysicMaterial material) {
    material_ = std::move(material);
    ownMaterial_ = false;
}

SharedPhysicMaterial Collider::material() {
    if (!ownMaterial_) {
        material_ = std::make_shared<PhysicMaterial>(material_ ? *material_ : PhysicMaterial{});
        material_->name += " (Instance)";
        ownMaterial_ = true;
    }
    return material_;
}

Rigidbody* Collider::attachedRigidbody() const {
    if (registered_) {
        Detail::PhysicsWorld::Get().Refresh();
    }
    return host_;
}

void Collider::ShapeChanged() {
    shapeDirty_ = true;
    if (registered_) {
        Detail::PhysicsWorld::Get().MarkDirty();
    }
}

void Collider::ShapeResized() {
    sizeDirty_ = true;
    if (registered_) {
        Detail::PhysicsWorld::Get().MarkDirty();
    }
}

void Collider::OnEnable() {
    Detail::PhysicsWorld::Get().Register(*this);
}

void Collider::OnDisable() {
    Detail::PhysicsWorld::Get().Unregister(*this);
}

void Collider::OnDestroy() {
    Detail::PhysicsWorld::Get().Unregister(*this);
}

Bounds Collider::bounds() const {
    if (!registered_) {
        return Bounds(transform()->position(), Vector3::zero);
    }
    Detail::PhysicsWorld::Get().Refresh();
    if (!shape_) {
        return Bounds(transform()->position(), Vector3::zero);
    }
    // Where the simulation has the collider: its own object, or its body's frame with its child offset.
    const Transform& t = *transform();
    const btTransform frame =
        Detail::ToBt(t.position(), t.rotation()) *
        btTransform(btQuaternion::getIdentity(), Detail::ToBt(Vector3::Scale(ShapeCenter(), builtScale_)));
    btVector3 lo, hi;
    shape_->getAabb(frame, lo, hi);
    // Bullet pads convex shapes by their margin; boxes carry it inside, spheres and capsules are exact.
    const Vector3 min = Detail::FromBt(lo);
    const Vector3 max = Detail::FromBt(hi);
    return Bounds((min + max) * 0.5f, max - min);
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    const Bounds b = bounds();
    const Vector3 lo = b.min();
    const Vector3 hi = b.max();
    return Vector3(std::clamp(position.x, lo.x, hi.x), std::clamp(position.y, lo.y, hi.y),
                   std::clamp(position.z, lo.z, hi.z));
}

} // namespace Engine

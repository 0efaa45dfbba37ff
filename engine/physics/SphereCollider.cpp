#include "engine/physics/SphereCollider.h"

#include "engine/math/Mathf.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <algorithm>

namespace Engine {

SphereCollider& SphereCollider::operator=(const SphereCollider& other) {
    Collider::operator=(other);
    center_ = other.center_;
    radius_ = other.radius_;
    return *this;
}

void SphereCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeResized();
}

bool SphereCollider::ResizeShape(btCollisionShape& shape, const Vector3& scale) const {
    static_cast<btSphereShape&>(shape).setUnscaledRadius(ScaledRadius(scale));
    return true;
}

float SphereCollider::ScaledRadius(const Vector3& scale) const {
    const float s = std::max({Mathf::Abs(scale.x), Mathf::Abs(scale.y), Mathf::Abs(scale.z)});
    return std::max(Mathf::Abs(radius_) * s, 1e-4f);
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) const {
    return std::make_unique<btSphereShape>(ScaledRadius(scale));
}

float SphereCollider::Volume(const Vector3& scale) const {
    const float r = ScaledRadius(scale);
    return 4.0f / 3.0f * Mathf::PI * r * r * r;
}

Vector3 SphereCollider::UnitInertia(const Vector3& scale) const {
    const float r = ScaledRadius(scale);
    return Vector3::one * (0.4f * r * r);
}

} // namespace Engine

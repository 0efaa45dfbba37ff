#include "engine/physics/BoxCollider.h"

#include "engine/math/Mathf.h"
#include "engine/physics/Convert.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <algorithm>

namespace Engine {

namespace {
Vector3 ScaledSize(const Vector3& size, const Vector3& scale) {
    return Vector3(std::max(Mathf::Abs(size.x * scale.x), 1e-4f),
                   std::max(Mathf::Abs(size.y * scale.y), 1e-4f),
                   std::max(Mathf::Abs(size.z * scale.z), 1e-4f));
}
} // namespace

BoxCollider& BoxCollider::operator=(const BoxCollider& other) {
    Collider::operator=(other);
    center_ = other.center_;
    size_ = other.size_;
    return *this;
}

void BoxCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) const {
    const Vector3 s = ScaledSize(size_, scale);
    auto shape = std::make_unique<btBoxShape>(Detail::ToBt(s * 0.5f));
    // Small boxes need a margin below their half size.
    shape->setMargin(std::min(0.04f, 0.25f * std::min({s.x, s.y, s.z})));
    return shape;
}

float BoxCollider::Volume(const Vector3& scale) const {
    const Vector3 s = ScaledSize(size_, scale);
    return s.x * s.y * s.z;
}

Vector3 BoxCollider::UnitInertia(const Vector3& scale) const {
    const Vector3 s = ScaledSize(size_, scale);
    return Vector3(s.y * s.y + s.z * s.z, s.x * s.x + s.z * s.z, s.x * s.x + s.y * s.y) / 12.0f;
}

} // namespace Engine

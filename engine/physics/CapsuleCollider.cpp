#include "engine/physics/CapsuleCollider.h"

#include "engine/math/Mathf.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <algorithm>

namespace Engine {

CapsuleCollider& CapsuleCollider::operator=(const CapsuleCollider& other) {
    Collider::operator=(other);
    center_ = other.center_;
    radius_ = other.radius_;
    height_ = other.height_;
    direction_ = other.direction_;
    return *this;
}

void CapsuleCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    direction_ = std::clamp(direction, 0, 2);
    ShapeChanged();
}

void CapsuleCollider::Scaled(const Vector3& scale, float& radius, float& cylinder) const {
    const float sx = Mathf::Abs(scale.x);
    const float sy = Mathf::Abs(scale.y);
    const float sz = Mathf::Abs(scale.z);
    const float along = direction_ == 0 ? sx : (direction_ == 1 ? sy : sz);
    const float across =
        direction_ == 0 ? std::max(sy, sz) : (direction_ == 1 ? std::max(sx, sz) : std::max(sx, sy));
    radius = std::max(Mathf::Abs(radius_) * across, 1e-4f);
    // A height shorter than the diameter gives a ball.
    cylinder = std::max(0.0f, Mathf::Abs(height_) * along - 2.0f * radius);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) const {
    float r = 0.0f;
    float h = 0.0f;
    Scaled(scale, r, h);
    switch (direction_) {
    case 0:
        return std::make_unique<btCapsuleShapeX>(r, h);
    case 2:
        return std::make_unique<btCapsuleShapeZ>(r, h);
    default:
        return std::make_unique<btCapsuleShape>(r, h);
    }
}

float CapsuleCollider::Volume(const Vector3& scale) const {
    float r = 0.0f;
    float h = 0.0f;
    Scaled(scale, r, h);
    return Mathf::PI * r * r * h + 4.0f / 3.0f * Mathf::PI * r * r * r;
}

Vector3 CapsuleCollider::UnitInertia(const Vector3& scale) const {
    float r = 0.0f;
    float h = 0.0f;
    Scaled(scale, r, h);
    // A cylinder and two half balls, by volume.
    const float cylinder = Mathf::PI * r * r * h;
    const float half = 2.0f / 3.0f * Mathf::PI * r * r * r;
    const float total = cylinder + 2.0f * half;
    const float along = cylinder * r * r * 0.5f + 2.0f * half * 0.4f * r * r;
    const float across = cylinder * (h * h / 12.0f + r * r * 0.25f) +
                         2.0f * half * (0.4f * r * r + h * h * 0.25f + 0.375f * h * r);
    Vector3 result = Vector3::one * (across / total);
    result[direction_] = along / total;
    return result;
}

} // namespace Engine

#pragma once
// A capsule: centre, radius, total height (end to end, caps included) and the axis it lies along
// (X 0, Y 1, Z 2). The height scales with that axis, the radius with the larger of the other two.

#include "engine/physics/Collider.h"

namespace Engine {

class CapsuleCollider : public Collider {
    ENGINE_TYPE("Engine.CapsuleCollider")
public:
    CapsuleCollider() = default;
    CapsuleCollider& operator=(const CapsuleCollider& other);

    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    /// 0 X, 1 Y, 2 Z.
    int direction() const { return direction_; }
    void SetDirection(int direction);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    Vector3 ShapeCenter() const override { return center_; }
    float Volume(const Vector3& scale) const override;
    Vector3 UnitInertia(const Vector3& scale) const override;

private:
    /// Radius and length of the straight part at a scale.
    void Scaled(const Vector3& scale, float& radius, float& cylinder) const;
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

} // namespace Engine

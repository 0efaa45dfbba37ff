#pragma once
// A ball: centre and radius, the radius scaled by the largest axis of the object's scale.
// A new radius resizes the shape in place: the body, its contacts and joints stay (mass and inertia are
// kept as built).

#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
    ENGINE_TYPE("Engine.SphereCollider")
public:
    SphereCollider() = default;
    SphereCollider& operator=(const SphereCollider& other);

    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    Vector3 ShapeCenter() const override { return center_; }
    float Volume(const Vector3& scale) const override;
    Vector3 UnitInertia(const Vector3& scale) const override;
    bool ResizeShape(btCollisionShape& shape, const Vector3& scale) const override;

private:
    float ScaledRadius(const Vector3& scale) const;
    Vector3 center_;
    float radius_ = 0.5f;
};

} // namespace Engine

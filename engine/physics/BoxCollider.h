#pragma once
// A box: centre and size along the object's axes, scaled by the object's scale.

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
    ENGINE_TYPE("Engine.BoxCollider")
public:
    BoxCollider() = default;
    BoxCollider& operator=(const BoxCollider& other);

    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& size);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    Vector3 ShapeCenter() const override { return center_; }
    float Volume(const Vector3& scale) const override;
    Vector3 UnitInertia(const Vector3& scale) const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one;
};

} // namespace Engine

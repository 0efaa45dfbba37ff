#pragma once
// A triangle mesh: static level geometry (concave), or a convex hull of the vertices when `convex` is
// set (the only kind a moving body may carry).

#include "engine/physics/Collider.h"

#include <cstdint>
#include <vector>

class btTriangleIndexVertexArray;

namespace Engine {

class MeshCollider : public Collider {
    ENGINE_TYPE("Engine.MeshCollider")
public:
    MeshCollider();
    ~MeshCollider() override;
    MeshCollider& operator=(const MeshCollider& other);

    /// Vertices in the object's space and three indices per triangle.
    void SetMesh(std::vector<Vector3> vertices, std::vector<std::int32_t> triangles);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<std::int32_t>& triangles() const { return triangles_; }
    bool convex() const { return convex_; }
    void SetConvex(bool convex);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    Vector3 ShapeCenter() const override { return Vector3::zero; }
    float Volume(const Vector3& scale) const override;
    Vector3 UnitInertia(const Vector3& scale) const override;

private:
    std::vector<Vector3> vertices_;
    std::vector<std::int32_t> triangles_;
    bool convex_ = false;
    // Bullet's concave shape reads the scaled vertices in place.
    mutable std::vector<float> scaledVertices_;
    mutable std::unique_ptr<btTriangleIndexVertexArray> meshInterface_;
};

} // namespace Engine

#include "engine/physics/MeshCollider.h"

#include "engine/physics/Convert.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <algorithm>

namespace Engine {

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

MeshCollider& MeshCollider::operator=(const MeshCollider& other) {
    Collider::operator=(other);
    vertices_ = other.vertices_;
    triangles_ = other.triangles_;
    convex_ = other.convex_;
    return *this;
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<std::int32_t> triangles) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    triangles_.resize(triangles_.size() - triangles_.size() % 3);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    convex_ = convex;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale) const {
    if (vertices_.empty() || (!convex_ && triangles_.empty())) {
        return std::make_unique<btEmptyShape>();
    }
    if (convex_) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const Vector3& v : vertices_) {
            hull->addPoint(Detail::ToBt(Vector3::Scale(v, scale)), false);
        }
        hull->recalcLocalAabb();
        return hull;
    }
    scaledVertices_.clear();
    scaledVertices_.reserve(vertices_.size() * 3);
    for (const Vector3& v : vertices_) {
        const Vector3 s = Vector3::Scale(v, scale);
        scaledVertices_.insert(scaledVertices_.end(), {s.x, s.y, s.z});
    }
    btIndexedMesh mesh;
    mesh.m_numTriangles = static_cast<int>(triangles_.size() / 3);
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(triangles_.data());
    mesh.m_triangleIndexStride = 3 * static_cast<int>(sizeof(std::int32_t));
    mesh.m_numVertices = static_cast<int>(vertices_.size());
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(scaledVertices_.data());
    mesh.m_vertexStride = 3 * static_cast<int>(sizeof(float));
    mesh.m_indexType = PHY_INTEGER;
    mesh.m_vertexType = PHY_FLOAT;
    meshInterface_ = std::make_unique<btTriangleIndexVertexArray>();
    meshInterface_->addIndexedMesh(mesh, PHY_INTEGER);
    return std::make_unique<btBvhTriangleMeshShape>(meshInterface_.get(), true);
}

float MeshCollider::Volume(const Vector3& scale) const {
    if (vertices_.empty()) {
        return 0.0f;
    }
    Vector3 lo = Vector3::Scale(vertices_[0], scale);
    Vector3 hi = lo;
    for (const Vector3& v : vertices_) {
        lo = Vector3::Min(lo, Vector3::Scale(v, scale));
        hi = Vector3::Max(hi, Vector3::Scale(v, scale));
    }
    const Vector3 s = hi - lo;
    return s.x * s.y * s.z;
}

Vector3 MeshCollider::UnitInertia(const Vector3& scale) const {
    // The bounding box's inertia: close enough for the convex props a body may carry.
    if (vertices_.empty()) {
        return Vector3::one;
    }
    Vector3 lo = Vector3::Scale(vertices_[0], scale);
    Vector3 hi = lo;
    for (const Vector3& v : vertices_) {
        lo = Vector3::Min(lo, Vector3::Scale(v, scale));
        hi = Vector3::Max(hi, Vector3::Scale(v, scale));
    }
    const Vector3 s = hi - lo;
    return Vector3(s.y * s.y + s.z * s.z, s.x * s.x + s.z * s.z, s.x * s.x + s.y * s.y) / 12.0f;
}

} // namespace Engine

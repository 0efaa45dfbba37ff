#pragma once
// Mesh data: vertices, triangles, skinning weights with bind poses, and blend shapes. A plain shared value
// (std::shared_ptr<Mesh>); renderers and mesh filters share one unless a copy is asked for.

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Up to four bones per vertex; weights sum to 1.
struct BoneWeight {
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 0.0f, weight1 = 0.0f, weight2 = 0.0f, weight3 = 0.0f;
};

/// A run of the mesh's triangle indices drawn with one material slot.
struct SubMeshDescriptor {
    int indexStart = 0;
    int indexCount = 0;
};

/// One blend shape with a single frame at full weight (100): per-vertex position offsets.
struct BlendShape {
    std::string name;
    std::vector<Vector3> deltaVertices;
};

class Mesh {
public:
    Mesh() = default;
    static std::shared_ptr<Mesh> Create(std::string name = {});

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices) { vertices_ = std::move(vertices); }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals) { normals_ = std::move(normals); }
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUV(std::vector<Vector2> uv) { uv_ = std::move(uv); }
    const std::vector<std::int32_t>& triangles() const { return triangles_; }
    /// Also makes the mesh one sub-mesh of all the triangles.
    void SetTriangles(std::vector<std::int32_t> triangles) {
        triangles_ = std::move(triangles);
        subMeshes_.clear();
    }

    /// Sub-meshes: renderer material slot i draws sub-mesh i. Without any set, one of every triangle.
    int subMeshCount() const { return subMeshes_.empty() ? 1 : static_cast<int>(subMeshes_.size()); }
    /// Runs past the triangles are cut to them; an empty list gives back the single sub-mesh.
    void SetSubMeshes(std::vector<SubMeshDescriptor> subMeshes);
    /// Empty for an index out of range.
    SubMeshDescriptor GetSubMesh(int index) const;

    const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
    void SetBoneWeights(std::vector<BoneWeight> weights) { boneWeights_ = std::move(weights); }
    /// Per bone: the inverse of the bone's pose relative to the mesh when the mesh was bound.
    const std::vector<Matrix4x4>& bindposes() const { return bindposes_; }
    void SetBindposes(std::vector<Matrix4x4> bindposes) { bindposes_ = std::move(bindposes); }

    int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
    void AddBlendShape(BlendShape shape) { blendShapes_.push_back(std::move(shape)); }
    const BlendShape* GetBlendShape(int index) const;
    /// Empty for an index out of range.
    std::string GetBlendShapeName(int index) const;
    /// -1 when there is no shape of that name.
    int GetBlendShapeIndex(std::string_view name) const;

    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }
    /// The bounds from the vertices.
    void RecalculateBounds();
    void Clear();

private:
    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<std::int32_t> triangles_;
    std::vector<SubMeshDescriptor> subMeshes_;
    std::vector<BoneWeight> boneWeights_;
    std::vector<Matrix4x4> bindposes_;
    std::vector<BlendShape> blendShapes_;
    Bounds bounds_;
};

} // namespace Engine

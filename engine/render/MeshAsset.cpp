#include "engine/render/MeshAsset.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitive.h"

#include <algorithm>

namespace Engine {

const FieldTable& MeshAssetBone::DesignerFields() {
    static const auto table =
        FieldTable().Field("position", &MeshAssetBone::position).Field("rotation", &MeshAssetBone::rotation);
    return table;
}

const FieldTable& MeshAssetPart::DesignerFields() {
    static const auto table = FieldTable()
                                  .Field("shape", &MeshAssetPart::shape)
                                  .Field("bone", &MeshAssetPart::bone)
                                  .Field("position", &MeshAssetPart::position)
                                  .Field("rotation", &MeshAssetPart::rotation)
                                  .Field("scale", &MeshAssetPart::scale)
                                  .Field("subMesh", &MeshAssetPart::subMesh);
    return table;
}

const FieldTable& MeshAsset::DesignerFields() {
    static const auto table =
        FieldTable().Field("bindBones", &MeshAsset::bindBones).Field("parts", &MeshAsset::parts);
    return table;
}

const std::shared_ptr<Mesh>& MeshAsset::GetMesh() {
    if (mesh_) {
        return mesh_;
    }
    mesh_ = Mesh::Create(name());
    std::vector<Matrix4x4> binds;
    std::vector<Matrix4x4> bindposes;
    for (const MeshAssetBone& bone : bindBones) {
        binds.push_back(Matrix4x4::TRS(bone.position, Quaternion::Euler(bone.rotation), Vector3::one));
        bindposes.push_back(binds.back().Inverse());
    }
    int subMeshes = 0;
    for (const MeshAssetPart& part : parts) {
        if (part.subMesh < 0 || part.subMesh >= MaxSubMeshes) {
            Debug::LogError("MeshAsset " + name() + ": a part's sub-mesh " + std::to_string(part.subMesh) +
                            " is outside 0.." + std::to_string(MaxSubMeshes - 1) + "; left out");
            continue;
        }
        subMeshes = std::max(subMeshes, part.subMesh + 1);
    }
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<std::int32_t> triangles;
    std::vector<BoneWeight> weights;
    std::vector<SubMeshDescriptor> runs;
    // Parts go in sub-mesh order, so that each sub-mesh is one run of the triangles.
    for (int sub = 0; sub < subMeshes; ++sub) {
        SubMeshDescriptor run{static_cast<int>(triangles.size()), 0};
        for (const MeshAssetPart& part : parts) {
            if (part.subMesh != sub) {
                continue;
            }
            const std::shared_ptr<Mesh> shape = CreateBuiltinMesh(part.shape);
            if (!shape || part.bone < 0 || static_cast<std::size_t>(part.bone) >= binds.size()) {
                Debug::LogError("MeshAsset " + name() + ": a part of shape \"" + part.shape + "\" on bone " +
                                std::to_string(part.bone) + " has no such shape or bone; left out");
                continue;
            }
            const Quaternion turn = Quaternion::Euler(part.rotation);
            const Matrix4x4 place =
                binds[static_cast<std::size_t>(part.bone)] * Matrix4x4::TRS(part.position, turn, part.scale);
            const auto first = static_cast<std::int32_t>(vertices.size());
            for (std::size_t i = 0; i < shape->vertices().size(); ++i) {
                vertices.push_back(place.MultiplyPoint3x4(shape->vertices()[i]));
                const Vector3 normal = i < shape->normals().size() ? shape->normals()[i] : Vector3::up;
                // Normals go through the inverse scale, so stretched shapes keep them square to the surface.
                const Vector3 unscaled(part.scale.x != 0.0f ? normal.x / part.scale.x : 0.0f,
                                       part.scale.y != 0.0f ? normal.y / part.scale.y : 0.0f,
                                       part.scale.z != 0.0f ? normal.z / part.scale.z : 0.0f);
                normals.push_back(
                    binds[static_cast<std::size_t>(part.bone)].MultiplyVector(turn * unscaled).Normalized());
                uv.push_back(i < shape->uv().size() ? shape->uv()[i] : Vector2{});
                BoneWeight weight;
                weight.boneIndex0 = part.bone;
                weight.weight0 = 1.0f;
                weights.push_back(weight);
            }
            for (const std::int32_t index : shape->triangles()) {
                triangles.push_back(first + index);
            }
        }
        run.indexCount = static_cast<int>(triangles.size()) - run.indexStart;
        runs.push_back(run);
    }
    mesh_->SetVertices(std::move(vertices));
    mesh_->SetNormals(std::move(normals));
    mesh_->SetUV(std::move(uv));
    mesh_->SetTriangles(std::move(triangles));
    mesh_->SetSubMeshes(std::move(runs));
    mesh_->SetBoneWeights(std::move(weights));
    mesh_->SetBindposes(std::move(bindposes));
    mesh_->RecalculateBounds();
    return mesh_;
}

} // namespace Engine

#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/NullRenderLog.h"

#include <cmath>

namespace Engine {

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    weights_.resize(mesh_ ? static_cast<std::size_t>(mesh_->blendShapeCount()) : 0);
    NullRenderLog::Record("mesh " + (mesh_ ? mesh_->name() : std::string("none")) + " on " + Label());
}

void SkinnedMeshRenderer::SetMeshAsset(Ref<MeshAsset> asset) {
    meshAsset_ = std::move(asset);
    if (MeshAsset* source = meshAsset_.Get()) {
        SetSharedMesh(source->GetMesh());
    }
}

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
    std::vector<Transform*> result;
    result.reserve(bones_.size());
    for (const auto& bone : bones_) {
        result.push_back(bone.Get());
    }
    return result;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
    bones_.assign(bones.begin(), bones.end());
}

Bounds SkinnedMeshRenderer::bounds() const {
    const Transform* anchor = rootBone_ ? rootBone_.Get() : transform();
    if (anchor == nullptr) {
        return localBounds();
    }
    return TransformBounds(localBounds(), anchor->localToWorldMatrix());
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= weights_.size()) {
        return 0.0f;
    }
    return weights_[static_cast<std::size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || static_cast<std::size_t>(index) >= weights_.size()) {
        return;
    }
    weights_[static_cast<std::size_t>(index)] =
        std::isnan(weight) ? 0.0f : Mathf::Clamp(weight, 0.0f, 100.0f);
}

void SkinnedMeshRenderer::BakeMesh(Mesh& mesh) const {
    if (!mesh_) {
        mesh.Clear();
        return;
    }
    std::vector<Vector3> vertices = mesh_->vertices();
    for (std::size_t s = 0; s < weights_.size(); ++s) {
        const auto* shape = mesh_->GetBlendShape(static_cast<int>(s));
        const float amount = weights_[s] / 100.0f;
        if (shape == nullptr || amount == 0.0f) {
            continue;
        }
        for (std::size_t v = 0; v < vertices.size() && v < shape->deltaVertices.size(); ++v) {
            vertices[v] += shape->deltaVertices[v] * amount;
        }
    }

    const auto& weights = mesh_->boneWeights();
    const auto& bindposes = mesh_->bindposes();
    if (!weights.empty() && weights.size() == vertices.size() && !bones_.empty() && transform() != nullptr) {
        // Each bone moves a vertex by bone-to-world x bind pose; the result comes back into our space.
        const Matrix4x4 worldToLocal = transform()->worldToLocalMatrix();
        std::vector<Matrix4x4> skin(bones_.size(), Matrix4x4::identity);
        for (std::size_t b = 0; b < bones_.size(); ++b) {
            const Matrix4x4 bind = b < bindposes.size() ? bindposes[b] : Matrix4x4::identity;
            skin[b] = bones_[b] ? worldToLocal * bones_[b]->localToWorldMatrix() * bind : Matrix4x4::identity;
        }
        auto apply = [&](int bone, float weight, const Vector3& p) {
            if (weight == 0.0f || bone < 0 || static_cast<std::size_t>(bone) >= skin.size()) {
                return Vector3::zero;
            }
            return skin[static_cast<std::size_t>(bone)].MultiplyPoint3x4(p) * weight;
        };
        for (std::size_t v = 0; v < vertices.size(); ++v) {
            const auto& w = weights[v];
            const Vector3 p = vertices[v];
            vertices[v] = apply(w.boneIndex0, w.weight0, p) + apply(w.boneIndex1, w.weight1, p) +
                          apply(w.boneIndex2, w.weight2, p) + apply(w.boneIndex3, w.weight3, p);
        }
    }

    const std::string name = mesh.name();
    mesh = *mesh_;
    mesh.SetName(name);
    mesh.SetVertices(std::move(vertices));
    mesh.RecalculateBounds();
}

} // namespace Engine

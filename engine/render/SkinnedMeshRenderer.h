#pragma once
// Draws a mesh deformed by bones and blend shapes.
//
// Bones are transforms, one per bind pose of the mesh; the root bone places the local bounds (the
// renderer's own transform when there is none). Blend-shape weights run from 0 to 100 and are clamped
// there. BakeMesh writes the deformed vertices, in this renderer's local space, into a mesh.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshAsset.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace Engine {

enum class SkinQuality : std::int32_t { Auto = 0, Bone1 = 1, Bone2 = 2, Bone4 = 4 };

class SkinnedMeshRenderer : public Renderer {
    ENGINE_TYPE("Engine.SkinnedMeshRenderer")
public:
    SkinnedMeshRenderer() = default;

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    /// Swaps the mesh; weights of blend shapes the new mesh lacks are dropped.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    /// The mesh asset a file names; setting one makes its mesh the shared mesh.
    const Ref<MeshAsset>& meshAsset() const { return meshAsset_; }
    void SetMeshAsset(Ref<MeshAsset> asset);

    std::vector<Transform*> bones() const;
    void SetBones(const std::vector<Transform*>& bones);
    /// The bones as files and copies hold them.
    const std::vector<Ref<Transform>>& boneRefs() const { return bones_; }
    void SetBoneRefs(std::vector<Ref<Transform>> bones) { bones_ = std::move(bones); }
    const Ref<Transform>& rootBoneRef() const { return rootBone_; }
    void SetRootBoneRef(Ref<Transform> bone) { rootBone_ = std::move(bone); }
    Transform* rootBone() const { return rootBone_.Get(); }
    void SetRootBone(Transform* bone) { rootBone_ = bone; }

    bool updateWhenOffscreen() const { return updateWhenOffscreen_; }
    void SetUpdateWhenOffscreen(bool update) { updateWhenOffscreen_ = update; }
    SkinQuality quality() const { return quality_; }
    void SetQuality(SkinQuality quality) { quality_ = quality; }

    /// World bounds: the local bounds placed by the root bone (or this transform).
    Bounds bounds() const override;

    /// 0 for a shape index without a weight.
    float GetBlendShapeWeight(int index) const;
    /// Clamped to 0..100; an index outside the mesh's shapes is ignored.
    void SetBlendShapeWeight(int index, float weight);

    /// The current pose: bones and blend shapes applied to the mesh, in this renderer's local space.
    void BakeMesh(Mesh& mesh) const;

    SkinnedMeshRenderer& operator=(const SkinnedMeshRenderer& other) = default;

private:
    std::shared_ptr<Mesh> mesh_;
    Ref<MeshAsset> meshAsset_;
    std::vector<Ref<Transform>> bones_;
    Ref<Transform> rootBone_;
    std::vector<float> weights_;
    bool updateWhenOffscreen_ = false;
    SkinQuality quality_ = SkinQuality::Auto;
};

} // namespace Engine

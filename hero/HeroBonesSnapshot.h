#pragma once
// One afterimage object: either the posable source (a skinned copy of the hero's mesh with its own
// fourteen bones) or a baked copy, a static mesh that takes a picture of the posed source and fades out
// through the fade animations on its root.
//
// A copy is made inactive by Init and shown by Restart; it deactivates itself once every fade animation
// has finished (raising OnCompleted). Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/ClassEvent.h"
#include "engine/core/Ref.h"
#include "hero/HeroRenderBones.h"

#include <array>
#include <vector>

namespace Engine {
class MeshFilter;
class MeshRenderer;
class SkinnedMeshRenderer;
class Transform;
} // namespace Engine

namespace Vorn::UI {
class TweenPlayer;
}

namespace Vorn::Character {

struct CachedSnapshot;

class HeroBonesSnapshot : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Character.HeroBonesSnapshot")
public:
    HeroBonesSnapshot() = default;
    /// A copy starts uninitialised with no listeners.
    HeroBonesSnapshot& operator=(const HeroBonesSnapshot& other) {
        Behaviour::operator=(other);
        return *this;
    }

    bool inited = false;
    Engine::Ref<Engine::Transform> pelvis, leftFemur, leftKnee, rightFemur, rightKnee, middle, breast, head,
        leftShoulder, leftArm, leftHand, rightShoulder, rightArm, rightHand;
    std::vector<Engine::Ref<UI::TweenPlayer>> tweenPlayers;
    Engine::Ref<Engine::SkinnedMeshRenderer> skinnedMesh;
    Engine::Ref<Engine::MeshFilter> meshFilter;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;

    /// Raised when a snapshot has initialised.
    static inline Engine::ClassEvent<HeroBonesSnapshot*> OnSpawned;
    /// Raised when every fade animation of this copy has finished.
    Engine::Event<HeroBonesSnapshot*> OnCompleted;

    /// Once only: the source (false) keeps its skinned mesh and finds its bones; a baked copy (true)
    /// swaps the skinned mesh for a static one with the same material and shadows and drops its bones.
    void Init(bool useMeshRenderer);
    /// Poses the source from live render bones.
    void Apply(const HeroRenderBones& target);
    /// Poses the source from a recorded pose.
    void Apply(const CachedSnapshot& target);
    /// Turns this baked copy into a picture of the posed source, baked into this copy's own mesh.
    void Apply(const HeroBonesSnapshot& snapshot);
    /// Shows the copy and plays every fade animation from the start.
    void Restart();

    /// The source's bone in rig order (null when the snapshot lacks it).
    Engine::Transform* Bone(HeroRenderBones::Bone bone) const;

private:
    void OnTweenCompleted(std::size_t index);

    std::vector<bool> finished_;
};

} // namespace Vorn::Character

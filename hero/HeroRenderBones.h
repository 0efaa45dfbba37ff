#pragma once
// The fourteen render bones of one skeleton in rig order (pelvis, left femur, left knee, right femur,
// right knee, middle, breast, head, left shoulder, left arm, left hand, right shoulder, right arm, right
// hand), as the afterimages read a hero's visible pose. The handle holds plain pointers: take a fresh one
// when reading, never keep it across frames.

#include "engine/core/Ref.h"

#include <array>
#include <optional>
#include <string_view>

namespace Engine {
class Transform;
}

namespace Vorn::Character {

class Hero;

struct HeroRenderBones {
    enum Bone {
        Pelvis,
        LeftFemur,
        LeftKnee,
        RightFemur,
        RightKnee,
        Middle,
        Breast,
        Head,
        LeftShoulder,
        LeftArm,
        LeftHand,
        RightShoulder,
        RightArm,
        RightHand,
        Count
    };

    Engine::Transform* bonesRoot = nullptr;
    std::array<Engine::Transform*, Count> All{};

    Engine::Transform* operator[](Bone bone) const { return All[bone]; }
    /// The uniform render scale: the bones root's local x scale.
    float Scale() const;

    /// The transforms' exact names, in rig order.
    static const std::array<std::string_view, Count>& Names();
    /// The bones under `bonesRoot` (depth-first, exact names); none when any is missing.
    static std::optional<HeroRenderBones> Find(Engine::Transform* bonesRoot);
    /// The hero's render skeleton under its "bones" transform; none when it has none.
    static std::optional<HeroRenderBones> Of(const Hero& hero);
};

/// A hero's render bones remembered between frames, so that a per-frame reader searches no skeleton; they
/// are looked up again once any of them is gone.
class HeroRenderBonesCache {
public:
    std::optional<HeroRenderBones> Get(const Hero& hero);

private:
    Engine::Ref<Engine::Transform> root_;
    std::array<Engine::Ref<Engine::Transform>, HeroRenderBones::Count> bones_;
};

} // namespace Vorn::Character

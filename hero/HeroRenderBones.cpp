#include "hero/HeroRenderBones.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/tools/ToolsSearch.h"
#include "hero/Hero.h"

namespace Vorn::Character {

float HeroRenderBones::Scale() const {
    return bonesRoot != nullptr ? bonesRoot->localScale().x : 1.0f;
}

const std::array<std::string_view, HeroRenderBones::Count>& HeroRenderBones::Names() {
    static constexpr std::array<std::string_view, Count> names{
        "pelvis_bone",    "left_femur_bone",     "left_knee_bone", "right_femur_bone",   "right_knee_bone",
        "middle_bone",    "breast_bone",         "head_bone",      "left_shoulder_bone", "left_arm_bone",
        "left_hand_bone", "right_shoulder_bone", "right_arm_bone", "right_hand_bone"};
    return names;
}

std::optional<HeroRenderBones> HeroRenderBones::Find(Engine::Transform* bonesRoot) {
    if (bonesRoot == nullptr) {
        return std::nullopt;
    }
    HeroRenderBones bones;
    bones.bonesRoot = bonesRoot;
    for (int i = 0; i < Count; ++i) {
        bones.All[static_cast<std::size_t>(i)] =
            SharedUtility::Tools::FindTransformViaName(bonesRoot, Names()[static_cast<std::size_t>(i)]);
        if (bones.All[static_cast<std::size_t>(i)] == nullptr) {
            return std::nullopt;
        }
    }
    return bones;
}

std::optional<HeroRenderBones> HeroRenderBones::Of(const Hero& hero) {
    return Find(hero.transform()->Find("bones"));
}

std::optional<HeroRenderBones> HeroRenderBonesCache::Get(const Hero& hero) {
    HeroRenderBones bones;
    bones.bonesRoot = root_.Get();
    bool complete = bones.bonesRoot != nullptr;
    for (std::size_t i = 0; complete && i < bones_.size(); ++i) {
        bones.All[i] = bones_[i].Get();
        complete = bones.All[i] != nullptr;
    }
    if (complete) {
        return bones;
    }
    const auto found = HeroRenderBones::Of(hero);
    if (found) {
        root_ = found->bonesRoot;
        for (std::size_t i = 0; i < bones_.size(); ++i) {
            bones_[i] = found->All[i];
        }
    }
    return found;
}

} // namespace Vorn::Character

/*
 * Gathers a hero's render bones as plain pointers, all or nothing: every lookup gives either the
 * full set or an empty optional, so a caller may use any bone without a null check. Get tries the
 * remembered references first and falls back to Of. Of takes the rig held by the hero's syncher
 * when that is complete, and otherwise lets Find search by name under "bones".
 */
#include "hero/HeroRenderBones.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/tools/ToolsSearch.h"
#include "hero/Constants.h"
#include "hero/Hero.h"
#include "hero/HeroTransformSyncher.h"

#include <algorithm>

namespace Vorn::Character {

// Without a root the scale reads as 1, not 0.
float HeroRenderBones::Scale() const {
    return bonesRoot != nullptr ? bonesRoot->localScale().x : 1.0f;
}

const std::array<std::string_view, HeroRenderBones::Count>& HeroRenderBones::Names() {
    // The hero's bone list starts with these fourteen, in rig order.
    static const std::array<std::string_view, Count> names = [] {
        std::array<std::string_view, Count> first{};
        // Copies the first Count names once, on the first call; the source list must hold at least
        // that many.
        std::copy_n(Constants::HeroParts::Bones.begin(), Count, first.begin());
        return first;
    }();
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
    // The syncher's rig follows a replaced skeleton; the hero's own "bones" serve until it has one.
    if (const HeroTransformSyncher* syncher = hero.Syncher(); syncher != nullptr && syncher->RenderRig) {
        HeroRenderBones bones;
        bones.bonesRoot = syncher->RenderRig->bonesRoot.Get();
        const auto all = syncher->RenderRig->All();
        std::copy(all.begin(), all.end(), bones.All.begin());
        // A rig with a missing root or bone is not returned in part; the name search below gets
        // its turn.
        if (bones.bonesRoot != nullptr && std::ranges::find(bones.All, nullptr) == bones.All.end()) {
            return bones;
        }
    }
    return Find(hero.transform()->Find("bones"));
}

std::optional<HeroRenderBones> HeroRenderBonesCache::Get(const Hero& hero) {
    HeroRenderBones bones;
    bones.bonesRoot = root_.Get();
    bool complete = bones.bonesRoot != nullptr;
    // Stops at the first bone that is gone, as one gap already forces a new lookup of the whole
    // set.
    for (std::size_t i = 0; complete && i < bones_.size(); ++i) {
        bones.All[i] = bones_[i].Get();
        complete = bones.All[i] != nullptr;
    }
    if (complete) {
        return bones;
    }
    const auto found = HeroRenderBones::Of(hero);
    // A failed lookup leaves the references alone, so the next call searches again.
    if (found) {
        root_ = found->bonesRoot;
        for (std::size_t i = 0; i < bones_.size(); ++i) {
            bones_[i] = found->All[i];
        }
    }
    return found;
}

} // namespace Vorn::Character

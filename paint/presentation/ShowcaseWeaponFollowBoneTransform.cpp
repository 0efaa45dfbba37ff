/*
 * Init picks one anchoring preset for the ragdoll's hero, finds the bone and places the part at
 * once; LateUpdate then repeats Follow while the component is acting. Init keeps both transforms
 * and its own copy of the preset, so Follow searches nothing, and a later change to the presets
 * list has no effect until Init runs again.
 */
#include "paint/presentation/ShowcaseWeaponFollowBoneTransform.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "foundation/tools/ToolsSearch.h"
#include "hero/RagdollMaker.h"
#include "paint/presentation/ShowcaseRagdollVisualizer.h"
#include "paint/presentation/ShowcaseWeapon.h"

namespace Vorn::Gameplay::Presentation {

const Engine::FieldTable& ShowcaseWeaponFollowBoneTransform::DesignerFields() {
    static const auto table = Engine::FieldTable(&ShowcaseWeaponComponent::DesignerFields())
                                  .Field("bone", &ShowcaseWeaponFollowBoneTransform::bone)
                                  .Field("followPosition", &ShowcaseWeaponFollowBoneTransform::followPosition)
                                  .Field("followRotation", &ShowcaseWeaponFollowBoneTransform::followRotation)
                                  .Field("followScale", &ShowcaseWeaponFollowBoneTransform::followScale)
                                  .Field("presets", &ShowcaseWeaponFollowBoneTransform::presets);
    return table;
}

void ShowcaseWeaponFollowBoneTransform::Init() {
    Menu::ShowcaseRagdollVisualizer* ragdoll = weapon ? weapon->Ragdoll() : nullptr;
    const std::string heroId = ragdoll != nullptr ? ragdoll->HeroId() : std::string();
    const Character::AnchoringPreset* chosen = nullptr;
    // A preset made for this hero wins wherever it stands in the list, and the first of duplicates
    // is taken. Without a ragdoll heroId is empty, so this loop already matches a preset with an
    // empty targetId.
    for (const auto& candidate : presets) {
        if (candidate.targetId == heroId) {
            chosen = &candidate;
            break;
        }
    }
    // The generic preset is the one with an empty targetId; testing chosen inside the loop keeps
    // the first such entry.
    for (const auto& candidate : presets) {
        if (chosen == nullptr && candidate.targetId.empty()) {
            chosen = &candidate;
        }
    }
    // With neither kind of preset the part still gets a place: the first entry of the list, or a
    // default-built preset when the list is empty.
    if (chosen == nullptr) {
        Engine::Debug::LogError("The Weapon Anchoring Preset is not found for " + heroId);
        chosen = presets.empty() ? nullptr : &presets.front();
    }
    preset = chosen != nullptr ? *chosen : Character::AnchoringPreset{};
    trans = transform();
    Character::RagdollMaker* maker = ragdoll != nullptr ? ragdoll->Maker() : nullptr;
    Engine::Transform* bonesRoot = maker != nullptr ? maker->BonesRoot() : nullptr;
    boneTrans = bonesRoot != nullptr ? SharedUtility::Tools::FindChild<Engine::Transform>(bonesRoot, {bone})
                                     : nullptr;
    Follow();
}

void ShowcaseWeaponFollowBoneTransform::LateUpdate() {
    if (IsActing()) {
        Follow();
    }
}

void ShowcaseWeaponFollowBoneTransform::Follow() {
    Engine::Transform* target = boneTrans.Get();
    Engine::Transform* own = trans.Get();
    // A bone that was not found, or has since gone, leaves the part where it is.
    if (target == nullptr || own == nullptr) {
        return;
    }
    if (followPosition) {
        own->SetPosition(target->TransformPoint(preset.localPosition));
    }
    if (followRotation) {
        // The preset's angles stand on the right of the product, so they turn the part about the
        // bone's own axes and not the world's.
        own->SetRotation(target->rotation() * Engine::Quaternion::Euler(preset.localRotation));
    }
    if (followScale) {
        // Only the bone's local scale counts, axis by axis, without its parents': a bone scale of
        // 2 and a preset scale of 0.5 give 1.
        const Engine::Vector3 scale = target->localScale();
        own->SetLocalScale(
            {scale.x * preset.localScale.x, scale.y * preset.localScale.y, scale.z * preset.localScale.z});
    }
}

} // namespace Vorn::Gameplay::Presentation

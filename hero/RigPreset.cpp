/*
 * Turns a hero's character template into part poses relative to the pelvis and lays them onto a
 * physics body or onto the syncher's bones. Get builds the poses on the first request for an id
 * and serves later requests from the cache. The feet differ: they come from the ragdoll preset's
 * recipes and are relative to the knees. A part that could not be measured stays an empty
 * optional, which applying skips, so that part keeps its current pose.
 */
#include "hero/RigPreset.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/tools/ToolsSearch.h"
#include "hero/BodyParts.h"
#include "hero/HeroTransformSyncher.h"
#include "hero/HumanoidRagdollPreset.h"
#include "hero/RagdollMaker.h"

#include <utility>

namespace Vorn::Character {

namespace {

using Relative = RigPreset::Relative;

// Does nothing unless the pose, the part and the origin all exist, so the Apply overloads can pass
// incomplete bodies without checks of their own.
void ApplyTo(const Relative& relative, Engine::Transform* part, const Engine::Transform* origin) {
    if (relative && part != nullptr && origin != nullptr) {
        relative->Apply(*part, *origin);
    }
}

// The recipe's Euler angles are turned into a quaternion because Apply composes rotations by
// multiplication. The result has to be applied with the knee as origin, not the pelvis.
Relative Foot(const HumanoidRagdollPreset* preset, bool left) {
    if (preset == nullptr) {
        return std::nullopt;
    }
    const BodyPartPresetExtended& recipe = left ? preset->left_foot : preset->right_foot;
    return RigPreset::RelativeTransform(recipe.localPos, Engine::Quaternion::Euler(recipe.localRot),
                                        recipe.localScale);
}

} // namespace

// Position and rotation are taken in the origin's space, while the scale stays the part's own
// local scale. With an unrotated, unscaled origin at (2, 0, 0), a part at (3, 1, 0) gives pos (1,
// 1, 0); applied to a like origin at (10, 0, 0) it lands at (11, 1, 0).
RigPreset::RelativeTransform::RelativeTransform(const Engine::Transform& part,
                                                const Engine::Transform& origin)
    : pos(origin.InverseTransformPoint(part.position())),
      rot(Engine::Quaternion::Inverse(origin.rotation()) * part.rotation()), scale(part.localScale()) {}

void RigPreset::RelativeTransform::Apply(Engine::Transform& part, const Engine::Transform& originPart) const {
    part.SetLocalScale(scale);
    // Undoes the constructor's inverse, with the origin on the left in both. About one axis, an
    // origin at 90 degrees and a part at 120 store 30, and an origin at 10 then gives 40.
    // Quaternion products do not commute, so the two orders must stay matched.
    part.SetRotation(originPart.rotation() * rot);
    part.SetPosition(originPart.TransformPoint(pos));
}

const RigPreset& RigPreset::Get(const std::string& heroId) {
    if (const auto found = CachedPresets.find(heroId); found != CachedPresets.end()) {
        return found->second;
    }
    const auto* character = Engine::Resources::Load<Engine::GameObject>("Prefabs/Characters/" + heroId);
    if (character == nullptr) {
        Engine::Debug::LogError("RigPreset: no character template for hero id " + heroId);
    }
    // A failed load is cached too, as an empty preset: the error is logged once per id, and
    // applying that preset moves nothing.
    RigPreset preset = character != nullptr ? Build(*character->transform()) : RigPreset();
    return CachedPresets.emplace(heroId, std::move(preset)).first->second;
}

RigPreset RigPreset::Build(const Engine::Transform& characterTemplate) {
    RigPreset preset;
    const auto* maker = characterTemplate.gameObject()->GetComponent<RagdollMaker>();
    Engine::Transform* from = maker != nullptr ? maker->transform() : nullptr;
    Engine::Transform* bones = SharedUtility::Tools::FindTransformViaName(from, "bones");
    const auto find = [bones](std::string_view name) {
        return SharedUtility::Tools::FindTransformViaName(bones, name);
    };
    // The common origin of the table below. Without it all of those entries stay empty, while the
    // feet, which do not use it, can still be filled.
    const Engine::Transform* pelvis = find("pelvis_bone");
    // Pairs each field with the bone it is measured from. The pointers lead into the local preset,
    // so they must be used up before it is returned.
    const std::pair<Relative*, std::string_view> measured[] = {
        {&preset.leftFemur, "left_femur_bone"},
        {&preset.leftKnee, "left_knee_bone"},
        {&preset.rightFemur, "right_femur_bone"},
        {&preset.rightKnee, "right_knee_bone"},
        {&preset.middle, "middle_bone"},
        {&preset.breast, "breast_bone"},
        {&preset.head, "head_bone"},
        {&preset.leftShoulder, "left_shoulder_bone"},
        {&preset.leftArm, "left_arm_bone"},
        {&preset.leftHand, "left_hand_bone"},
        {&preset.rightShoulder, "right_shoulder_bone"},
        {&preset.rightArm, "right_arm_bone"},
        {&preset.rightHand, "right_hand_bone"},
        {&preset.anchor, "anchor_bone"},
        {&preset.anchorSphere, "anchor_sphere_bone"},
    };
    for (const auto& entry : measured) {
        const Engine::Transform* bone = find(entry.second);
        if (bone != nullptr && pelvis != nullptr) {
            *entry.first = RelativeTransform(*bone, *pelvis);
        }
    }
    // The cast gives null for an unset preset as well as for one of another kind, and Foot then
    // returns an empty pose.
    const auto* humanoid =
        maker != nullptr ? dynamic_cast<const HumanoidRagdollPreset*>(maker->preset.Get()) : nullptr;
    preset.leftFoot = Foot(humanoid, true);
    preset.rightFoot = Foot(humanoid, false);
    return preset;
}

void RigPreset::Apply(BodyParts& body) const {
    // The pelvis is only read, so the body is laid out around wherever it stands now.
    const Engine::Transform* pelvis = body.Pelvis.trans.Get();
    // In field order: the feet after their knees, on which they are built.
    ApplyTo(leftFemur, body.LeftFemur.trans.Get(), pelvis);
    ApplyTo(leftKnee, body.LeftKnee.trans.Get(), pelvis);
    ApplyTo(leftFoot, body.LeftFoot.trans.Get(), body.LeftKnee.trans.Get());
    ApplyTo(rightFemur, body.RightFemur.trans.Get(), pelvis);
    ApplyTo(rightKnee, body.RightKnee.trans.Get(), pelvis);
    ApplyTo(rightFoot, body.RightFoot.trans.Get(), body.RightKnee.trans.Get());
    ApplyTo(middle, body.Middle.trans.Get(), pelvis);
    ApplyTo(breast, body.Breast.trans.Get(), pelvis);
    ApplyTo(head, body.Head.trans.Get(), pelvis);
    ApplyTo(leftShoulder, body.LeftShoulder.trans.Get(), pelvis);
    ApplyTo(leftArm, body.LeftArm.trans.Get(), pelvis);
    ApplyTo(leftHand, body.LeftHand.trans.Get(), pelvis);
    ApplyTo(rightShoulder, body.RightShoulder.trans.Get(), pelvis);
    ApplyTo(rightArm, body.RightArm.trans.Get(), pelvis);
    ApplyTo(rightHand, body.RightHand.trans.Get(), pelvis);
    ApplyTo(anchor, body.Anchor.trans.Get(), pelvis);
    ApplyTo(anchorSphere, body.AnchorSphere.trans.Get(), pelvis);
}

void RigPreset::Apply(HeroTransformSyncher& syncher) const {
    const Engine::Transform* pelvis = syncher.pelvis.Get();
    // The feet and both anchors are left out here, unlike in the body overload, so these thirteen
    // bones can share the pelvis as their origin. Poses are written in world space: where one bone
    // hangs under another, the parent has to come first, or moving it would carry the finished
    // child along.
    const std::pair<const Relative*, Engine::Transform*> bones[] = {
        {&leftFemur, syncher.leftFemur.Get()},
        {&leftKnee, syncher.leftKnee.Get()},
        {&rightFemur, syncher.rightFemur.Get()},
        {&rightKnee, syncher.rightKnee.Get()},
        {&middle, syncher.middle.Get()},
        {&breast, syncher.breast.Get()},
        {&head, syncher.head.Get()},
        {&leftShoulder, syncher.leftShoulder.Get()},
        {&leftArm, syncher.leftArm.Get()},
        {&leftHand, syncher.leftHand.Get()},
        {&rightShoulder, syncher.rightShoulder.Get()},
        {&rightArm, syncher.rightArm.Get()},
        {&rightHand, syncher.rightHand.Get()},
    };
    for (const auto& bone : bones) {
        ApplyTo(*bone.first, bone.second, pelvis);
    }
}

} // namespace Vorn::Character

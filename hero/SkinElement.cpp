/*
 * Hangs one piece of a skin on a target's bone and brings it back. SetUp picks the placement for
 * the target's id, moves the element under the anchor named by anchorBone and then applies that
 * placement. Dismantle only changes the parent again. The reflection table for SkinArea is also
 * defined here.
 */
#include "hero/SkinElement.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "hero/HeroPresentation.h"
#include "hero/Skin.h"
#include "hero/SkinTarget.h"

namespace Vorn::Character {

std::vector<std::string> SkinElement::AnchorBones() {
    return {"head_bone",     "breast_bone",    "middle_bone",    "pelvis_bone",
            "left_arm_bone", "left_hand_bone", "right_arm_bone", "right_hand_bone"};
}

// A search that finds nothing is not remembered, so it is repeated on the next call.
Engine::Renderer* SkinElement::Renderer() {
    if (!m_renderer) {
        m_renderer = GetComponentInChildren<Engine::Renderer>(true);
    }
    return m_renderer.Get();
}

// An exact id match wins over a preset with an empty targetId, which serves as the fallback for
// other targets. Two passes keep this independent of list order: with the fallback stored first
// and an exact match second, the exact one is still returned. The pointer leads into presets, so
// changing that list invalidates it.
const AnchoringPreset* SkinElement::PresetFor(const std::string& targetId) const {
    for (const AnchoringPreset& preset : presets) {
        if (preset.targetId == targetId) {
            return &preset;
        }
    }
    for (const AnchoringPreset& preset : presets) {
        if (preset.targetId.empty()) {
            return &preset;
        }
    }
    return nullptr;
}

void SkinElement::SetUp(SkinTarget& target) {
    // Looked up before the element is touched, so a missing preset changes nothing.
    const AnchoringPreset* preset = PresetFor(target.id);
    if (preset == nullptr) {
        Engine::Debug::LogError("The skin preset is not found for " + (skin ? skin->id : std::string()) +
                                " : " + target.id);
        return;
    }
    // The parent is set first, so that the placement is applied to a transform already under its
    // anchor.
    transform()->SetParent(target.Get(anchorBone), false);
    preset->ApplyTo(*transform());
    if (auto* local = GetComponentInChildren<LocalPlayerMeshProperties>(true)) {
        local->Check();
    }
}

void SkinElement::Dismantle() {
    transform()->SetParent(skin ? skin->transform() : nullptr, false);
}

const Engine::FieldTable& SkinElement::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("skin", &SkinElement::skin)
                                  .Field("coveredAreas", &SkinElement::coveredAreas)
                                  .Field("anchorBone", &SkinElement::anchorBone)
                                  .Field("presets", &SkinElement::presets);
    return table;
}

} // namespace Vorn::Character

namespace Vorn::Character {

// Names and numbers repeat the SkinArea enumerators by hand, so an area added or renumbered there
// has to be changed here too.
const Engine::EnumTable& DescribeEnum(SkinArea) {
    static const Engine::EnumTable table{{{"None", 0},
                                          {"All", -1},
                                          {"Head", 2},
                                          {"Eyes", 4},
                                          {"Mouth", 8},
                                          {"Chest", 16},
                                          {"Back", 32},
                                          {"Pelvis", 64},
                                          {"LeftHand", 128},
                                          {"RightHand", 256}},
                                         true};
    return table;
}

} // namespace Vorn::Character

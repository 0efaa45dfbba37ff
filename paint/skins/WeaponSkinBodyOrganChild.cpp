/*
 * Moves a skin part under one of the hero's render bones and gives it the placement preset for
 * that hero. Start hands the PlaceOnHero routine to `placing`; the routine waits frame by frame
 * until the hero is ready, then calls Place once. Place chooses the preset first and the bone
 * second, and without a bone it leaves the part where it was.
 */
#include "paint/skins/WeaponSkinBodyOrganChild.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroRenderBones.h"

#include <optional>
#include <string>

namespace Vorn::Gameplay::Weapons {

namespace {

using Bones = Character::HeroRenderBones;

// The render bone of an organ; the feet and the anchors have none.
std::optional<Bones::Bone> RenderBoneOf(PhysicsUtility::SingleBodyOrgan organ) {
    using Organ = PhysicsUtility::SingleBodyOrgan;
    // Mapped name by name, so the two enums need not share values or order.
    switch (organ) {
    case Organ::Pelvis:
        return Bones::Pelvis;
    case Organ::LeftFemur:
        return Bones::LeftFemur;
    case Organ::LeftKnee:
        return Bones::LeftKnee;
    case Organ::RightFemur:
        return Bones::RightFemur;
    case Organ::RightKnee:
        return Bones::RightKnee;
    case Organ::Middle:
        return Bones::Middle;
    case Organ::Breast:
        return Bones::Breast;
    case Organ::Head:
        return Bones::Head;
    case Organ::LeftShoulder:
        return Bones::LeftShoulder;
    case Organ::LeftArm:
        return Bones::LeftArm;
    case Organ::LeftHand:
        return Bones::LeftHand;
    case Organ::RightShoulder:
        return Bones::RightShoulder;
    case Organ::RightArm:
        return Bones::RightArm;
    case Organ::RightHand:
        return Bones::RightHand;
    // Place turns the empty result into a logged error and does not move the part.
    default:
        return std::nullopt;
    }
}

} // namespace

const Engine::FieldTable& WeaponSkinBodyOrganChild::DesignerFields() {
    static const auto table = Engine::FieldTable(&WeaponSkinElement::DesignerFields())
                                  .Field("bodyOrgan", &WeaponSkinBodyOrganChild::bodyOrgan)
                                  .Field("presets", &WeaponSkinBodyOrganChild::presets);
    return table;
}

void WeaponSkinBodyOrganChild::Check(const Targets& /*targets*/) {}

void WeaponSkinBodyOrganChild::Start() {
    placing.Start(PlaceOnHero());
}

Engine::Routine WeaponSkinBodyOrganChild::PlaceOnHero() {
    // Held as a Ref because the routine spans frames: a hero destroyed during the wait reads as
    // null, which ends the loop and skips Place.
    Engine::Ref<Character::Hero> hero = GetComponentInParent<Character::Hero>(true);
    while (hero != nullptr && !hero->IsReady()) {
        co_await Engine::NextFrame{};
    }
    if (Character::Hero* ready = hero.Get()) {
        Place(*ready);
    }
}

void WeaponSkinBodyOrganChild::Place(Character::Hero& hero) {
    const std::string& heroId = hero.HeroId();
    const Character::AnchoringPreset* chosen = nullptr;
    // The exact id is sought through the whole list before a generic entry counts. For h_dragon
    // and the presets generic, h_alien, h_dragon, this pass picks the third although the generic
    // one comes first. Among duplicates the first wins.
    for (const auto& candidate : presets) {
        if (chosen == nullptr && candidate.targetId == heroId) {
            chosen = &candidate;
        }
    }
    // An entry with an empty `targetId` fits a hero that has no entry of its own.
    for (const auto& candidate : presets) {
        if (chosen == nullptr && candidate.targetId.empty()) {
            chosen = &candidate;
        }
    }
    // With neither kind of entry the first preset is used, whatever hero it names. An empty list
    // leaves `chosen` null, and the part is then parented without a placement.
    if (chosen == nullptr) {
        Engine::Debug::LogError("The Weapon Anchoring Preset is not found for " + heroId);
        chosen = presets.empty() ? nullptr : &presets.front();
    }
    const std::optional<Bones::Bone> bone = RenderBoneOf(bodyOrgan);
    const std::optional<Bones> bones = Bones::Of(hero);
    if (!bone || !bones) {
        Engine::Debug::LogError("WeaponSkinBodyOrganChild: the hero " + heroId +
                                " has no rendered body part for the organ");
        return;
    }
    Engine::Transform* own = transform();
    // The new parent comes first, since the preset's position and scale are meant relative to the
    // bone.
    own->SetParent((*bones)[*bone], false);
    if (chosen != nullptr) {
        chosen->ApplyTo(*own);
    }
}

} // namespace Vorn::Gameplay::Weapons

/*
 * Moves a weapon part onto its hero and back. OnReady finds the hero and hands it to Assemble,
 * which chooses a placement preset, parents the element to the bone and applies the preset;
 * Dismantle returns it to the weapon. Both finish in NotifyListeners, so listeners see the element
 * after its parent has changed.
 */
#include "paint/weapons/WeaponElement.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroTransformSyncher.h"
#include "paint/weapons/IWeaponElementStateUpdateListener.h"
#include "paint/weapons/Weapon.h"

namespace Vorn::Gameplay::Weapons {

const Engine::FieldTable& WeaponElement::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("bodyOrgan", &WeaponElement::bodyOrgan)
                                  .Field("presets", &WeaponElement::presets);
    return table;
}

void WeaponElement::OnReady() {
    WeaponController::OnReady();
    Character::Hero* hero = weapon != nullptr ? weapon->Hero() : nullptr;
    if (hero == nullptr) {
        Engine::Debug::LogError("weapon.Hero is null");
        return;
    }
    Assemble(*hero);
}

void WeaponElement::OnWeaponDestroy() {
    // Destroys the whole game object, not just this component: Assemble may have moved it under
    // the hero's bone, where it is no longer below the weapon's object.
    Engine::Object::Destroy(gameObject());
}

void WeaponElement::Assemble(Character::Hero& hero) {
    if (bodyOrgan != PhysicsUtility::SingleBodyOrgan::None &&
        bodyOrgan != PhysicsUtility::SingleBodyOrgan::Empty) {
        const Character::AnchoringPreset* chosen = nullptr;
        // An exact hero id wins over the preset with an empty id, wherever they stand in the list:
        // with ids "" and "a", hero "a" gets the second. Among equals the first one is used.
        for (const auto& preset : presets) {
            if (preset.targetId == hero.HeroId()) {
                chosen = &preset;
                break;
            }
        }
        if (chosen == nullptr) {
            for (const auto& preset : presets) {
                if (preset.targetId.empty()) {
                    chosen = &preset;
                    break;
                }
            }
        }
        // Declared outside the branch because chosen may point to it until ApplyTo below. It
        // serves only when there are no presets at all; otherwise the first preset stands in.
        const Character::AnchoringPreset fallback;
        if (chosen == nullptr) {
            Engine::Debug::LogError("The Weapon Anchoring Preset is not found for " + hero.HeroId());
            chosen = presets.empty() ? &fallback : &presets.front();
        }
        const Character::HeroTransformSyncher* syncher = hero.Syncher();
        // Without a syncher or a matching bone the element keeps its current parent and placement,
        // and nothing is logged.
        if (Engine::Transform* bone = syncher != nullptr ? syncher->GetBodyPart(bodyOrgan) : nullptr) {
            transform()->SetParent(bone, false);
            chosen->ApplyTo(*transform());
        }
    }
    NotifyListeners();
}

void WeaponElement::Dismantle() {
    if (weapon != nullptr) {
        transform()->SetParent(weapon->transform(), false);
    }
    // Deactivated before the listeners are told, so they find the element in its final state.
    gameObject()->SetActive(false);
    NotifyListeners();
}

void WeaponElement::NotifyListeners() {
    for (auto* component : gameObject()->GetComponentsInChildren<Engine::Component>(true)) {
        if (auto* listener = dynamic_cast<IWeaponElementStateUpdateListener*>(component)) {
            Engine::Debug::Guarded([&] { listener->OnWeaponElementStateUpdated(*this); });
        }
    }
}

} // namespace Vorn::Gameplay::Weapons

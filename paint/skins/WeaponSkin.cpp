/*
 * Passes the spawner's calls on to the skin's parts in list order, skipping references whose part
 * is gone. Teardown has two ways in, Destroy and the engine's OnDestroy, and both run
 * DestroyElements.
 */
#include "paint/skins/WeaponSkin.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"

namespace Vorn::Gameplay::Weapons {

const Engine::FieldTable& WeaponSkin::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("elements", &WeaponSkin::elements);
    return table;
}

void WeaponSkin::Check(const WeaponSkinElement::Targets& targets) {
    for (const auto& element : elements) {
        if (WeaponSkinElement* live = element.Get()) {
            live->Check(targets);
        }
    }
}

void WeaponSkin::OnWeaponStateChange(std::uint16_t newState) {
    for (const auto& element : elements) {
        if (WeaponSkinElement* live = element.Get()) {
            live->OnWeaponStateChange(newState);
        }
    }
}

void WeaponSkin::Destroy() {
    DestroyElements();
    Engine::Object::Destroy(gameObject());
}

void WeaponSkin::OnDestroy() {
    // A downloaded copy gives its asset back to the content system as it goes.
    DestroyElements();
}

// May run twice for one skin, first from Destroy and then from OnDestroy when the object goes. The
// null check skips the parts that are already gone by then.
void WeaponSkin::DestroyElements() {
    for (const auto& element : elements) {
        if (WeaponSkinElement* live = element.Get()) {
            live->Destroy();
        }
    }
}

} // namespace Vorn::Gameplay::Weapons

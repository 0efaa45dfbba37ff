/*
 * Gives the showcase parts their common link to the weapon and the test of whether they may act.
 */
#include "paint/presentation/ShowcaseWeaponComponent.h"

#include "engine/core/FieldTable.h"
#include "paint/presentation/ShowcaseWeapon.h"

namespace Vorn::Gameplay::Presentation {

const Engine::FieldTable& ShowcaseWeaponComponent::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("weapon", &ShowcaseWeaponComponent::weapon);
    return table;
}

ShowcaseWeapon* ShowcaseWeaponComponent::Weapon() const {
    return weapon.Get();
}

bool ShowcaseWeaponComponent::IsActing() const {
    const ShowcaseWeapon* owner = weapon.Get();
    // Readiness is not enough: IsReady stays true after Init, while the ragdoll can be destroyed
    // later.
    return owner != nullptr && owner->IsReady() && owner->Ragdoll() != nullptr;
}

} // namespace Vorn::Gameplay::Presentation

/*
 * Switches a part's whole object on or off by looking up the weapon's new state in `targetStates`.
 * With the default list {1}, state 1 shows the part and state 2 hides it; an empty list hides it
 * in every state.
 */
#include "paint/skins/WeaponSkinElement.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace Vorn::Gameplay::Weapons {

const Engine::FieldTable& WeaponSkinElement::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("targetStates", &WeaponSkinElement::targetStates);
    return table;
}

void WeaponSkinElement::OnWeaponStateChange(std::uint16_t newState) {
    gameObject()->SetActive(std::find(targetStates.begin(), targetStates.end(), newState) !=
                            targetStates.end());
}

void WeaponSkinElement::Destroy() {
    Engine::Object::Destroy(gameObject());
}

} // namespace Vorn::Gameplay::Weapons

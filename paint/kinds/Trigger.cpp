/*
 * Answers the shooters' two questions about a weapon, with null giving false.
 */
#include "paint/kinds/Trigger.h"

#include "hero/Hero.h"
#include "paint/weapons/Weapon.h"

namespace Vorn::Gameplay::Weapons {

bool Trigger::OnAuthority(const Weapon* weapon) {
    return weapon != nullptr && weapon->isServer();
}

// A weapon without a hero also reads as not held.
bool Trigger::Held(Weapon* weapon) {
    Character::Hero* hero = weapon != nullptr ? weapon->Hero() : nullptr;
    return hero != nullptr && hero->Input().Hit.State();
}

} // namespace Vorn::Gameplay::Weapons

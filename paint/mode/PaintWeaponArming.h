#pragma once
// How a hero gets its paint weapon on the authority: which weapon a player's inventory allows, and the
// weapon made from its template under the hero, Active, bound to it and spawned.

#include <string>

namespace Vorn::Character {
class Hero;
}

namespace Engine {
class GameObject;
}

namespace Vorn::Gameplay {
class PlayerData;
}

namespace Vorn::Gameplay::Weapons {
class PaintWeapon;
}

namespace Vorn::Gameplay::Painting {

/// The stored choice ("paint_weapon" of the record's data) when the inventory holds it unlocked, else the
/// first unlocked paint weapon of the inventory; with none, the first paint weapon id of the game, logged
/// as an error naming the player.
std::string ChoosePaintWeapon(PlayerData& player);

/// Sets a weapon copy Active and binds it to its hero; false when the object carries no paint weapon.
bool SetUpPaintWeapon(Engine::GameObject& weapon, Character::Hero& hero);

/// The weapon of `weaponId` under the hero, set up and spawned when a server runs; null (logged) when
/// the weapon has no template.
Weapons::PaintWeapon* ArmWithPaintWeapon(Character::Hero& hero, const std::string& weaponId);

} // namespace Vorn::Gameplay::Painting

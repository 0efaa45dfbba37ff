#pragma once
// What the weapon parts ask of heroes: the owner's record and hero, teams, health, the aim-ignore set and
// a body part by organ. Main thread.

#include "engine/math/Vector3.h"
#include "hero/InteractableObject.h"

#include <cstdint>
#include <optional>

namespace Engine {
class Transform;
}

namespace Vorn::Character {
class Hero;
class BodyPart;
} // namespace Vorn::Character

namespace Vorn::Gameplay {
class PlayerData;
}

namespace Vorn::Gameplay::Weapons {

class Weapon;

struct WeaponTargets {
    /// The record of the weapon's hero, or null.
    static PlayerData* OwnerRecord(const Weapon* weapon);
    /// The record behind a hero, or null.
    static PlayerData* RecordOf(const Character::Hero& hero);
    /// The hero of a record, or null.
    static Character::Hero* HeroOf(PlayerData* record);
    static std::uint8_t TeamOf(const Character::Hero& hero);
    static bool IsHealthy(const Character::Hero& hero);
    /// In the aim-ignore set (an invisible hero).
    static bool IsHidden(const Character::Hero& hero);
    /// The physics part of that organ, or null.
    static Character::BodyPart* Organ(const Character::Hero& hero, PhysicsUtility::BodyOrgan organ);
    /// The interaction group of the hero's pelvis (0 without one).
    static std::int32_t BodyGroupId(const Character::Hero& hero);
    /// The record's attack value, 0 without a record.
    static float AttackValue(PlayerData* record);
    /// Whether a line between the points meets the environment (triggers ignored).
    static bool Blocked(const Engine::Vector3& from, const Engine::Vector3& to);
};

} // namespace Vorn::Gameplay::Weapons

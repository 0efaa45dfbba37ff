#pragma once
// What a Super needs of its hero's paint weapon in the paint mode: the weapon's state and its switch-off
// time. The paint weapon implements it; the Super side finds it among the scene's components.

#include <cstdint>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay::Super {

class IPaintWeapon {
public:
    static constexpr std::uint16_t Idle = 0;
    static constexpr std::uint16_t Active = 1;
    static constexpr std::uint16_t Swim = 2;

    virtual ~IPaintWeapon() = default;
    /// The hero carrying the weapon; null while unbound.
    virtual const Character::Hero* WeaponHero() const = 0;
    virtual std::uint16_t State() const = 0;
    virtual float DisableUntil() const = 0;
    /// Engine time before which the weapon stays Idle; a weapon in use goes Idle at once.
    virtual void SetDisableUntil(float time) = 0;
};

} // namespace Vorn::Gameplay::Super

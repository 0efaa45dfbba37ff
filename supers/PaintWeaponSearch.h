#pragma once
// The paint weapon a hero carries in the paint mode, as the Super side finds it.

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay::Super {

class IPaintWeapon;

/// How long a component looks for its hero's weapon before it gives up.
inline constexpr float PaintWeaponSearchSeconds = 2.0f;

/// The first live paint weapon carried by `hero`, or null (also for a null hero).
IPaintWeapon* FindPaintWeaponOf(const Character::Hero* hero);

} // namespace Vorn::Gameplay::Super

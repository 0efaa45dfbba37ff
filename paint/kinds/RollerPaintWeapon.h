#pragma once
// The roller's weapon object: a paint weapon without projectiles, whose parts push a physical roller held
// in both hands, paint the strip it rolls over and lunge at a near target.

#include "paint/weapons/PaintWeapon.h"

namespace Vorn::Gameplay::Weapons {

class RollerPaintWeapon : public PaintWeapon {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.RollerPaintWeapon")
};

} // namespace Vorn::Gameplay::Weapons

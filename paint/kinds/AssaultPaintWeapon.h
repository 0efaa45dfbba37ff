#pragma once
// The assault kinds' weapon object: a paint weapon whose parts fire seeded bullets from the shooting status.

#include "paint/weapons/PaintWeapon.h"

namespace Vorn::Gameplay::Weapons {

class AssaultPaintWeapon : public PaintWeapon {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.AssaultPaintWeapon")
};

} // namespace Vorn::Gameplay::Weapons

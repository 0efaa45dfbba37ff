#pragma once
// A weapon part that knows where the weapon aims, in world space: the elements that follow the aim and
// the hero's weapon pose read it.

#include "engine/math/Vector3.h"
#include "paint/weapons/WeaponController.h"

namespace Vorn::Gameplay::Weapons {

class WeaponAimWorldPositionProvider : public WeaponController {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponAimWorldPositionProvider")
public:
    virtual Engine::Vector3 AimWorldPosition() const = 0;
};

} // namespace Vorn::Gameplay::Weapons

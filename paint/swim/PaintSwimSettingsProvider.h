#pragma once
// The swimming record of a paint weapon (key "swim"), read by its swimming controller.

#include "paint/weapons/PaintWeaponSettingsProvider.h"
#include "paint/weapons/SwimSettings.h"

namespace Vorn::Gameplay::Weapons {

class PaintSwimSettingsProvider : public PaintWeaponSettingsProvider<SwimSettings> {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.PaintSwimSettingsProvider")
};

} // namespace Vorn::Gameplay::Weapons

#include "paint/weapons/WeaponsRegistration.h"

#include "engine/core/ComponentType.h"

namespace Vorn::Gameplay::Weapons {

void RegisterPaintWeaponTypes() {}

} // namespace Vorn::Gameplay::Weapons

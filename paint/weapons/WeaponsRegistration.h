#pragma once

namespace Vorn::Gameplay::Weapons {

/// Registers the component types of the paint weapons.
void RegisterPaintWeaponTypes();

} // namespace Vorn::Gameplay::Weapons

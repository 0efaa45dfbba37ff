#pragma once
// How the swimming effects, which live on the hero's object rather than on the weapon, join the weapon.

namespace Vorn::Gameplay::Weapons {

class WeaponController;

namespace PaintSwimJoin {

/// Where no client runs the controller removes itself (false). Otherwise, when not yet bound, it joins the
/// current weapon of the hero among its parents, else the weapon among the hero's children; one finding no
/// weapon stays inert. True when the controller stays.
bool JoinHeroWeapon(WeaponController& controller);

} // namespace PaintSwimJoin
} // namespace Vorn::Gameplay::Weapons

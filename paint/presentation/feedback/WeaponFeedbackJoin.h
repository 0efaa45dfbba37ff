#pragma once
// How a feedback part that sits on a weapon element's model joins the element's weapon as a controller.

namespace Vorn::Gameplay::Weapons {

class WeaponController;

namespace WeaponFeedbackJoin {
/// Finds the WeaponElement among the parents (inactive ones included) and adds `controller` to its weapon,
/// or, without an element, to the weapon among the parents; false when there is none.
bool JoinElementWeapon(WeaponController& controller);
} // namespace WeaponFeedbackJoin

} // namespace Vorn::Gameplay::Weapons

#pragma once
// A skin id comes from another player's record and becomes a content key on every machine, so only an
// "spw_" id that the item catalog lists, that cannot step out of a folder, is loaded, and a weapon takes
// only the skins the catalog gives to it.

#include <string_view>

namespace Vorn::Gameplay::Weapons::PaintWeaponSkinIds {

/// A plain "spw_" id the catalog lists as a paint-weapon skin.
bool IsCatalogSkin(std::string_view skinId);
/// As IsCatalogSkin, and the catalog's skin belongs to the weapon `paintWeaponId`.
bool IsSkinOf(std::string_view skinId, std::string_view paintWeaponId);

} // namespace Vorn::Gameplay::Weapons::PaintWeaponSkinIds

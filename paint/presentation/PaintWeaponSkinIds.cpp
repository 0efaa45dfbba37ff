/*
 * Answers both id questions through one lookup, which tests the text of the id before it asks the
 * current catalog, so an id of the wrong form never reaches the table.
 */
#include "paint/presentation/PaintWeaponSkinIds.h"

#include "match/Prefabs.h"
#include "models/CatalogTables.h"
#include "models/GD.h"
#include "models/SharedCatalog.h"

namespace Vorn::Gameplay::Weapons::PaintWeaponSkinIds {

namespace {

using Lumio::Shared::Models::CatalogTables;
using Lumio::Shared::Models::GD;
using Lumio::Shared::Models::PaintWeaponSkinProperties;
using Lumio::Shared::Models::SharedCatalog;

std::shared_ptr<const PaintWeaponSkinProperties> FindSkin(std::string_view skinId) {
    // An id as short as the prefix is refused too: "spw_" alone names no skin.
    if (skinId.size() <= GD::Prefix::PAINT_WEAPON_SKIN.size() ||
        !skinId.starts_with(GD::Prefix::PAINT_WEAPON_SKIN) || !Prefabs::IsPlainId(skinId)) {
        return nullptr;
    }
    const auto catalog = SharedCatalog::Current();
    // Until a catalog is present, each id counts as unlisted.
    return catalog != nullptr ? CatalogTables::Find(catalog->PaintWeaponSkins, skinId) : nullptr;
}

} // namespace

bool IsCatalogSkin(std::string_view skinId) {
    return FindSkin(skinId) != nullptr;
}

bool IsSkinOf(std::string_view skinId, std::string_view paintWeaponId) {
    const auto skin = FindSkin(skinId);
    return skin != nullptr && skin->customData.paintWeaponId == paintWeaponId;
}

} // namespace Vorn::Gameplay::Weapons::PaintWeaponSkinIds

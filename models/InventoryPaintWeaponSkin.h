#pragma once

#include "models/CountedInventoryItem.h"

namespace Lumio::Shared::Models {

// The client's view of a paint-weapon skin held in a count.
using InventoryPaintWeaponSkin =
    CountedInventoryItem<PaintWeaponSkinProperties, &CatalogTables::PaintWeaponSkins>;

} // namespace Lumio::Shared::Models

#pragma once

#include "models/CountedInventoryItem.h"

namespace Lumio::Shared::Models {

// The client's view of a skin accessory held in a count.
using InventorySkin = CountedInventoryItem<SkinProperties, &CatalogTables::Skins>;

} // namespace Lumio::Shared::Models

#pragma once

#include "models/CountedInventoryItem.h"

namespace Lumio::Shared::Models {

// The client's view of a chest held in a count.
using InventoryChest = CountedInventoryItem<ChestProperties, &CatalogTables::Chests>;

} // namespace Lumio::Shared::Models

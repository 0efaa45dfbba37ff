#pragma once

#include "models/CountedInventoryItem.h"

namespace Lumio::Shared::Models {

// The client's view of a costume held in a count.
using InventoryCostume = CountedInventoryItem<CostumeProperties, &CatalogTables::Costumes>;

} // namespace Lumio::Shared::Models

#pragma once

#include "models/CountedInventoryItem.h"

namespace Lumio::Shared::Models {

// The client's view of a booster held in a count.
using InventoryBooster = CountedInventoryItem<BoosterProperties, &CatalogTables::Boosters>;

} // namespace Lumio::Shared::Models

#pragma once

#include "models/CountedInventoryItem.h"

namespace Lumio::Shared::Models {

// The client's view of a hero card held in a count.
using InventoryCard = CountedInventoryItem<CardProperties, &CatalogTables::Cards>;

} // namespace Lumio::Shared::Models

#pragma once

#include "models/CountedInventoryItem.h"

namespace Lumio::Shared::Models {

// The client's view of an emote held in a count.
using InventoryEmote = CountedInventoryItem<EmoteProperties, &CatalogTables::Emotes>;

} // namespace Lumio::Shared::Models

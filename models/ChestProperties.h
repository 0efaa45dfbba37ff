#pragma once

#include "models/ChestCustomData.h"
#include "models/ItemProperties.h"

namespace Lumio::Shared::Models {

// The catalog record of a chest.
class ChestProperties : public ItemProperties<ChestCustomData> {};

} // namespace Lumio::Shared::Models

#pragma once

#include "models/BoosterCustomData.h"
#include "models/ItemProperties.h"

namespace Lumio::Shared::Models {

// The catalog record of a booster.
class BoosterProperties : public ItemProperties<BoosterCustomData> {};

} // namespace Lumio::Shared::Models

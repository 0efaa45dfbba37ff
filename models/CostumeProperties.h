#pragma once

#include "models/CostumeCustomData.h"
#include "models/ItemProperties.h"

namespace Lumio::Shared::Models {

// The catalog record of a costume.
class CostumeProperties : public ItemProperties<CostumeCustomData> {
public:
    Models::Rarity Rarity() const override { return customData.rarity; }
};

} // namespace Lumio::Shared::Models

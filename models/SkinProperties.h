#pragma once

#include "models/ItemProperties.h"
#include "models/SkinCustomData.h"

namespace Lumio::Shared::Models {

// The catalog record of a skin.
class SkinProperties : public ItemProperties<SkinCustomData> {
public:
    Models::Rarity Rarity() const override { return customData.rarity; }
};

} // namespace Lumio::Shared::Models

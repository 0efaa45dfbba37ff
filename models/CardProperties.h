#pragma once

#include "models/ItemProperties.h"
#include "models/ResourceCustomData.h"

namespace Lumio::Shared::Models {

// The catalog record of a card.
class CardProperties : public ItemProperties<ResourceCustomData> {
public:
    Models::Rarity Rarity() const override { return customData.rarity; }
};

} // namespace Lumio::Shared::Models

#pragma once

#include "models/EmoteCustomData.h"
#include "models/ItemProperties.h"

namespace Lumio::Shared::Models {

// The catalog record of a emote.
class EmoteProperties : public ItemProperties<EmoteCustomData> {
public:
    Models::Rarity Rarity() const override { return customData.rarity; }
};

} // namespace Lumio::Shared::Models

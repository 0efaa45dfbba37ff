#pragma once

#include "models/HeroCustomData.h"
#include "models/ItemProperties.h"

namespace Lumio::Shared::Models {

// The catalog record of a hero.
class HeroProperties : public ItemProperties<HeroCustomData> {
public:
    Models::Rarity Rarity() const override { return customData.stats.rarity; }
    // `description` becomes the localisation key of the custom data.
    Lumio::Utility::Result<void> SetRAW(const CatalogItem& rawItem) override {
        auto result = ItemProperties::SetRAW(rawItem);
        if (result) {
            description = customData.localizedDescriptionKey;
        }
        return result;
    }
};

} // namespace Lumio::Shared::Models

#pragma once

#include "models/ItemProperties.h"
#include "models/PaintWeaponCustomData.h"

namespace Lumio::Shared::Models {

// The catalog record of a paint weapon.
class PaintWeaponProperties : public ItemProperties<PaintWeaponCustomData> {
public:
    Models::Rarity Rarity() const override { return customData.rarity; }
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

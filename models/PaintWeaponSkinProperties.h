#pragma once

#include "models/ItemProperties.h"
#include "models/PaintWeaponSkinCustomData.h"

namespace Lumio::Shared::Models {

// The catalog record of a paint-weapon skin.
class PaintWeaponSkinProperties : public ItemProperties<PaintWeaponSkinCustomData> {
public:
    Models::Rarity Rarity() const override { return customData.rarity; }
};

} // namespace Lumio::Shared::Models

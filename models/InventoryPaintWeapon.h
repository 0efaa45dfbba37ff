#pragma once

#include "models/InventoryItemBase.h"
#include "models/PaintWeaponProperties.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Lumio::Shared::Models {

// The client's view of a paint weapon; locked at lvl -1.
class InventoryPaintWeapon : public InventoryItemWithProperties<PaintWeaponProperties> {
public:
    std::int32_t lvl = -1; // 0..19 once unlocked

    InventoryPaintWeapon() = default;
    explicit InventoryPaintWeapon(std::string itemId) { id = std::move(itemId); }
    explicit InventoryPaintWeapon(const InventoryItem& rawItem) {
        id = rawItem.id;
        SetValues(rawItem);
    }

    bool IsUnlocked() const override { return lvl >= 0; }
    // Unlocked and lvl + 1 < 10: the hero limit, not the weapon's 19.
    bool IsUpgradeable() const { return IsUnlocked() && lvl + 1 < 10; }
    // Logged when the catalog lacks the weapon.
    std::shared_ptr<const PaintWeaponProperties> Properties() const override;

    void SetValues(const InventoryItem& rawItem) override;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        InventoryItemBase::Fields(self, visit);
        visit("lvl", self.lvl);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

#pragma once

#include "models/HeroProperties.h"
#include "models/InventoryItemBase.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Lumio::Shared::Models {

// The client's view of a hero; a hero the player lacks stays locked (lvl -1).
class InventoryHero : public InventoryItemWithProperties<HeroProperties> {
public:
    std::int32_t lvl = -1; // 0..9 once unlocked
    std::int32_t trophy = 0;

    InventoryHero() = default;
    explicit InventoryHero(std::string heroId) { id = std::move(heroId); }
    explicit InventoryHero(const InventoryItem& rawItem) {
        id = rawItem.id;
        SetValues(rawItem);
    }

    bool IsUnlocked() const override { return lvl >= 0; }
    // Unlocked and below the last level (9).
    bool IsUpgradeable() const;
    // "card_" and the id without "h_"; empty while the id is.
    std::string CardId() const;
    // Null when the catalog lacks the hero (not logged).
    std::shared_ptr<const HeroProperties> Properties() const override;

    // The coins and cards the step from lvl to lvl + 1 costs; 0 (logged) for a hero the catalog lacks or a
    // level outside the tables, such as a locked hero's.
    std::int32_t GetRequiredCoinsForUpgrade() const;
    std::int32_t GetRequiredCardsForUpgrade() const;

    // Takes lvl and trophy from a hero record; any other record is logged and only its base fields taken.
    void SetValues(const InventoryItem& rawItem) override;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        InventoryItemBase::Fields(self, visit);
        visit("lvl", self.lvl);
        visit("trophy", self.trophy);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

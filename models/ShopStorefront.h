#pragma once

#include "models/BattlePassItem.h"
#include "models/PriceBook.h"
#include "models/SpecialStorefrontPack.h"
#include "models/StorefrontItem.h"
#include "models/TemporaryContainer.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Lumio::Shared::Models {

// The store as one record: five shelves, the special packs and two retired members.
struct ShopStorefront {
    using Shelf = TemporaryContainer<std::vector<StorefrontItem>>;

    TemporaryContainer<PriceBook> priceBook; // retired copy
    Shelf dailyItems;
    Shelf chests;
    Shelf gems;
    Shelf coins;
    Shelf boosters;
    std::vector<TemporaryContainer<SpecialStorefrontPack>> specialPacks;
    std::optional<BattlePassItem> battlePass; // retired

    // The slot with that store id: the shelves first (daily items, chests, gems, coins, boosters), then
    // the packs; the battle pass is never found. The pointer lives as long as the storefront is unchanged.
    bool TryFind(std::int32_t storeId, const IStoreItem*& item) const;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("priceBook", self.priceBook, Lumio::Utility::Key(0));
        visit("dailyItems", self.dailyItems, Lumio::Utility::Key(1));
        visit("chests", self.chests, Lumio::Utility::Key(2));
        visit("gems", self.gems, Lumio::Utility::Key(3));
        visit("coins", self.coins, Lumio::Utility::Key(4));
        visit("boosters", self.boosters, Lumio::Utility::Key(5));
        visit("specialPacks", self.specialPacks, Lumio::Utility::Key(6));
        visit("battlePass", self.battlePass, Lumio::Utility::Key(7));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

#pragma once
// The summary's premium rewards: merged by item over every tier, then ordered by kind (heroes first, then
// costumes, paint weapons and their skins, emotes and skins from the rarest, chests from the best,
// currencies, cards and boosters).

#include "models/BattlePass.h"
#include "models/Rarity.h"
#include "models/TheoreticalItem.h"

#include <cstdint>
#include <vector>

namespace Vorn::Game::Menu {

class BattlePassSummaryOrder {
public:
    BattlePassSummaryOrder() = delete;

    /// Ascending on screen. The item class comes from the id's prefix when the item names none.
    static std::int32_t GetOrder(const Lumio::Shared::Models::TheoreticalItem& item,
                                 Lumio::Shared::Models::Rarity rarity);
    /// With the rarity from the catalog.
    static std::int32_t GetOrder(const Lumio::Shared::Models::TheoreticalItem& item);

    /// One item per premium reward id with the total of its amounts, in the order first met.
    static std::vector<Lumio::Shared::Models::TheoreticalItem>
    MergePremiumRewards(const Lumio::Shared::Models::BattlePass& season);
};

} // namespace Vorn::Game::Menu

/*
 * Turns a season's premium rewards into one list and gives each item a sort key, where a lower key
 * comes earlier. Keys are negative and spaced in bands by item class, with rarity or the item id
 * deciding the place inside some bands. An item of an unlisted class gets 0 and lands after the
 * rest.
 */
#include "progression/battlepass/BattlePassSummaryOrder.h"

#include "models/GD.h"
#include "models/SharedCatalog.h"

#include <algorithm>
#include <string>

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::BattlePass;
using Lumio::Shared::Models::GD;
using Lumio::Shared::Models::Rarity;
using Lumio::Shared::Models::SharedCatalog;
using Lumio::Shared::Models::TheoreticalItem;

namespace {

std::string ClassOf(const TheoreticalItem& item) {
    return item.itemClass.empty() ? std::string(GD::ItemClass::ExtractFromId(item.id)) : item.itemClass;
}

} // namespace

std::int32_t BattlePassSummaryOrder::GetOrder(const TheoreticalItem& item, Rarity rarity) {
    const auto itemClass = ClassOf(item);
    const auto rank = static_cast<std::int32_t>(rarity);
    if (itemClass == GD::ItemClass::HERO) {
        return -99;
    }
    if (itemClass == GD::ItemClass::COSTUME) {
        return -98;
    }
    if (itemClass == GD::ItemClass::PAINT_WEAPON) {
        return -95;
    }
    if (itemClass == GD::ItemClass::PAINT_WEAPON_SKIN) {
        return -94;
    }
    if (itemClass == GD::ItemClass::EMOTE) {
        // A higher rarity value sorts earlier: rank 0 gives -81 and rank 3 gives -84. Skins work
        // the same way from -71, so ranks must stay below 10 for every skin (-80 at the lowest) to
        // remain behind every emote.
        return -81 - rank;
    }
    if (itemClass == GD::ItemClass::SKIN) {
        return -71 - rank;
    }
    if (itemClass == GD::ItemClass::CHEST) {
        if (item.id == "c_golden") {
            return -67;
        }
        if (item.id == "c_steel") {
            return -66;
        }
        if (item.id == "c_wooden") {
            return -65;
        }
        // A chest with any other id still stays in the chest band, behind the three named ones and
        // ahead of currencies.
        return -64;
    }
    if (itemClass == GD::ItemClass::CURRENCY) {
        if (item.id == GD::Currency::GE) {
            return -59;
        }
        if (item.id == GD::Currency::CO) {
            return -58;
        }
        return -57;
    }
    if (itemClass == GD::ItemClass::CARD) {
        return -47;
    }
    if (itemClass == GD::ItemClass::BOOSTER) {
        return -39;
    }
    return 0;
}

std::int32_t BattlePassSummaryOrder::GetOrder(const TheoreticalItem& item) {
    return GetOrder(item, SharedCatalog::GetRarity(item));
}

// Tiers without a premium reward are skipped, so no merged item has an empty id. Amounts for a
// repeated id are added to its first entry: 5 in one tier and 3 in a later one leave a single item
// of 8 at the earlier position.
std::vector<TheoreticalItem> BattlePassSummaryOrder::MergePremiumRewards(const BattlePass& season) {
    std::vector<TheoreticalItem> items;
    for (const auto& tire : season.tires) {
        if (tire.premium.id.empty()) {
            continue;
        }
        const auto found = std::find_if(items.begin(), items.end(), [&](const TheoreticalItem& item) {
            return item.id == tire.premium.id;
        });
        if (found != items.end()) {
            found->amount += tire.premium.amount;
        } else {
            items.emplace_back(tire.premium.id, std::string(GD::ItemClass::ExtractFromId(tire.premium.id)),
                               tire.premium.amount);
        }
    }
    return items;
}

} // namespace Vorn::Game::Menu

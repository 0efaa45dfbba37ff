// The summary's reward tiles: merged by item over the season, ordered by kind and rarity.
#include "progression/battlepass/BattlePassSummaryOrder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Vorn::Game::Menu {
namespace {

using Lumio::Shared::Models::BattlePass;
using Lumio::Shared::Models::BattlePassTire;
using Lumio::Shared::Models::Rarity;
using Lumio::Shared::Models::TheoreticalItem;

// Four tiers go in: GE 100, h_rex 1, GE 50 and one without an id. Two items come out, with GE at
// 100 + 50 = 150. Only id and amount are set on the tiers; no itemClass is given here.
TEST(BattlePassSummaryTest, PremiumRewardsMergeByItemAndTheHeroLeads) {
    BattlePass season;
    for (const auto& [id, amount] :
         std::vector<std::pair<std::string, int>>{{"GE", 100}, {"h_rex", 1}, {"GE", 50}, {"", 3}}) {
        BattlePassTire tire;
        tire.premium.id = id;
        tire.premium.amount = amount;
        season.tires.push_back(tire);
    }
    auto items = BattlePassSummaryOrder::MergePremiumRewards(season);
    ASSERT_EQ(items.size(), 2u); // the empty slot is left out
    // GetOrder is an ascending sort key, so the lowest number leads. Rarity is the same for both
    // items, which leaves the kind to decide.
    std::stable_sort(items.begin(), items.end(), [](const TheoreticalItem& a, const TheoreticalItem& b) {
        return BattlePassSummaryOrder::GetOrder(a, Rarity::Common) <
               BattlePassSummaryOrder::GetOrder(b, Rarity::Common);
    });
    EXPECT_EQ(items[0].id, "h_rex");
    EXPECT_EQ(items[1].id, "GE");
    EXPECT_EQ(items[1].amount, 150);
}

// Pins the exact keys. Kinds occupy separate ranges, and rarity moves an item only inside its
// range: a Legendary emote is -84 and a Common one -81, both ahead of a Legendary skin at -74.
// Chests and currencies are ranked by id instead, such as GE at -59 before CO at -58. An unknown
// class gets 0 and so lands after every listed kind.
TEST(BattlePassSummaryTest, OrderFollowsKindThenRarity) {
    struct Case {
        TheoreticalItem item;
        Rarity rarity;
        int order;
    };
    // The two strings of an item are its id and its itemClass. Where the id plays no part in the
    // order, it is just "x".
    const Case cases[] = {
        {{"h_rex", "hero"}, Rarity::Common, -99},
        {{"x", "costume"}, Rarity::Common, -98},
        {{"x", "paint_weapon"}, Rarity::Common, -95},
        {{"x", "paint_weapon_skin"}, Rarity::Common, -94},
        {{"x", "emote"}, Rarity::Legendary, -84},
        {{"x", "emote"}, Rarity::Common, -81},
        {{"x", "skin"}, Rarity::Legendary, -74},
        {{"x", "skin"}, Rarity::Epic, -73},
        {{"x", "skin"}, Rarity::Common, -71},
        {{"c_golden", "chest"}, Rarity::Common, -67},
        {{"c_steel", "chest"}, Rarity::Common, -66},
        {{"c_wooden", "chest"}, Rarity::Common, -65},
        {{"c_cardboard", "chest"}, Rarity::Common, -64},
        {{"GE", "currency"}, Rarity::Common, -59},
        {{"CO", "currency"}, Rarity::Common, -58},
        {{"KE", "currency"}, Rarity::Common, -57},
        {{"x", "card"}, Rarity::Common, -47},
        {{"x", "booster"}, Rarity::Common, -39},
        {{"x", "mystery"}, Rarity::Common, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item.id + " " + c.item.itemClass);
        EXPECT_EQ(BattlePassSummaryOrder::GetOrder(c.item, c.rarity), c.order);
    }
}

} // namespace
} // namespace Vorn::Game::Menu

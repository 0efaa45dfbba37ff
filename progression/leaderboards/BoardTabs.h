#pragma once
// What the country, hero and daily tabs point at and show, apart from their widgets: the country board's
// name, the hero sub-tabs' order, and the daily label's text.

#include "lumio/schema/LeaderboardMessages.h"
#include "models/CountryCode.h"

#include <optional>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {

class BoardTabs {
public:
    BoardTabs() = delete;

    /// The country code in lower case; none for an account without a country, whose tab hides.
    static std::optional<std::string> LocalBoardName(Lumio::Shared::Models::CountryCode country);
    /// The heroes of the inventory that the catalogue lists, by rarity (Common first); equal rarities keep
    /// the inventory's order.
    static std::vector<std::string> HeroTabOrder(const std::vector<std::string>& inventoryHeroIds);
    /// "%" and the rounded top percentage of the player's entry in the running period, else "---".
    static std::string
    DailyLabel(const std::optional<Lumio::Shared::Queries::GetLeaderboardResponse>& latest);
};

} // namespace Vorn::Game::Menu

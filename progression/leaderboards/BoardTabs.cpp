/*
 * Derives tab names, tab order and label text from plain values, without touching a widget or
 * keeping state. Missing data has a defined result in each case: no name, a shorter list, or
 * "---".
 */
#include "progression/leaderboards/BoardTabs.h"

#include "models/EnumNames.h"
#include "models/SharedCatalog.h"
#include "progression/leaderboards/LeaderboardUtility.h"

#include <algorithm>
#include <cctype>

namespace Vorn::Game::Menu {

std::optional<std::string> BoardTabs::LocalBoardName(Lumio::Shared::Models::CountryCode country) {
    if (country == Lumio::Shared::Models::CountryCode::Unknown) {
        return std::nullopt;
    }
    std::string code(Lumio::Utility::NameOf(country));
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return code;
}

std::vector<std::string> BoardTabs::HeroTabOrder(const std::vector<std::string>& inventoryHeroIds) {
    using Lumio::Shared::Models::SharedCatalog;
    std::vector<std::string> heroes;
    for (const std::string& id : inventoryHeroIds) {
        // Ids without hero properties are dropped here, so the sort below asks for the rarity of
        // listed heroes only.
        if (SharedCatalog::GetProperties(id, "hero") != nullptr) {
            heroes.push_back(id);
        }
    }
    std::stable_sort(heroes.begin(), heroes.end(), [](const std::string& a, const std::string& b) {
        return SharedCatalog::GetRarity(a, "hero") < SharedCatalog::GetRarity(b, "hero");
    });
    return heroes;
}

std::string
BoardTabs::DailyLabel(const std::optional<Lumio::Shared::Queries::GetLeaderboardResponse>& latest) {
    // The order matters: each test guards the access in the next. The first search result is taken
    // to be the player's own entry.
    if (!latest || !latest->searchResult || latest->searchResult->empty() ||
        !latest->searchResult->front().rank) {
        return "---";
    }
    const float percentage = LeaderboardUtility::GetRankPercentage(latest->searchResult->front().rank,
                                                                   latest->totalPlayerCount, true);
    // A negative percentage means there is none to show.
    return percentage >= 0.0f ? "%" + LeaderboardUtility::PlainNumber(percentage) : "---";
}

} // namespace Vorn::Game::Menu

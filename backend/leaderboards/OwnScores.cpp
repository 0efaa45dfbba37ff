/*
 * Sums the trophies of all heroes or picks one hero's, decided by the board's type and name alone.
 */
#include "backend/leaderboards/OwnScores.h"

#include "models/GDLeaderboards.h"

#include <algorithm>
#include <cstdint>

namespace Lumio::Backend::Leaderboards {

std::optional<double> OwnScore(const Board& board, const Shared::Models::UserInventoryModel& inventory) {
    const auto& heroes = inventory.heroes;
    const bool perHero = board.type == Shared::Models::GD::Leaderboards::TYPE_GLOBAL &&
                         board.name != Shared::Models::GD::Leaderboards::NAME_MAIN;
    if (perHero) {
        const auto hero = std::find_if(heroes.begin(), heroes.end(),
                                       [&](const auto& item) { return item.id == board.name; });
        return hero != heroes.end() ? std::optional<double>(hero->trophy) : std::nullopt;
    }
    // The 64-bit sum leaves room above one hero's count: 40 and 60 trophies give 100. An inventory
    // without heroes gives 0, not none.
    std::int64_t total = 0;
    for (const auto& hero : heroes) {
        total += hero.trophy;
    }
    return static_cast<double>(total);
}

} // namespace Lumio::Backend::Leaderboards

#pragma once
// The order of the hero collection: by level, rarity or trophies in either direction, locked heroes
// always last in the order the sort gave them.

#include "models/InventoryHero.h"
#include "models/Rarity.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Vorn::Game::Menu {

enum class SortBy : std::int32_t { ByLevel = 0, ByRarity = 1, ByTrophy = 2 };
enum class SortType : std::int32_t { Ascending = 0, Descending = 1 };

/// `hero(card)` gives the card's InventoryHero, `rarity(hero)` its rarity, `canUpgrade(hero)` whether the
/// player can upgrade it now. Sorting by level keeps equal cards in their order (upgradeable first); the
/// other keys are stable here too, which the screen allows.
template <class Card, class HeroOf, class RarityOf, class CanUpgrade>
std::vector<Card*> SortHeroes(const std::vector<Card*>& list, SortBy by, SortType type, HeroOf hero,
                              RarityOf rarity, CanUpgrade canUpgrade) {
    const int factor = type == SortType::Descending ? -1 : 1;
    std::vector<Card*> sorted = list;
    switch (by) {
    case SortBy::ByTrophy:
        std::stable_sort(sorted.begin(), sorted.end(), [&](Card* a, Card* b) {
            return hero(*a).trophy * factor < hero(*b).trophy * factor;
        });
        break;
    case SortBy::ByRarity:
        std::stable_sort(sorted.begin(), sorted.end(), [&](Card* a, Card* b) {
            return static_cast<int>(rarity(hero(*a))) * factor < static_cast<int>(rarity(hero(*b))) * factor;
        });
        break;
    case SortBy::ByLevel:
        std::stable_sort(sorted.begin(), sorted.end(), [&](Card* a, Card* b) {
            const int la = hero(*a).lvl * factor;
            const int lb = hero(*b).lvl * factor;
            if (la != lb) {
                return la < lb;
            }
            return canUpgrade(hero(*a)) && !canUpgrade(hero(*b));
        });
        break;
    }
    std::vector<Card*> locked;
    for (auto i = sorted.size(); i-- > 0;) {
        if (!hero(*sorted[i]).IsUnlocked()) {
            locked.push_back(sorted[i]);
            sorted.erase(sorted.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    sorted.insert(sorted.end(), locked.rbegin(), locked.rend());
    return sorted;
}

} // namespace Vorn::Game::Menu

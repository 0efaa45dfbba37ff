// The hero collection's order: locked heroes last, the hero upgradeable now first among equal levels, and
// the direction of each key.
#include "menu/collection/HeroSorting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace Vorn::Game::Menu {
namespace {

using Lumio::Shared::Models::InventoryHero;
using Lumio::Shared::Models::Rarity;
using ::testing::ElementsAre;

struct Fake {
    InventoryHero hero;
    Rarity rarity;
    bool upgradeable;
};

Fake Make(const std::string& id, int lvl, int trophy, Rarity rarity, bool upgradeable = false) {
    Fake fake{InventoryHero(id), rarity, upgradeable};
    fake.hero.lvl = lvl;
    fake.hero.trophy = trophy;
    return fake;
}

std::vector<std::string> Sorted(std::vector<Fake>& fakes, SortBy by, SortType type) {
    std::vector<Fake*> list;
    for (Fake& fake : fakes) {
        list.push_back(&fake);
    }
    const auto rarityOf = [&fakes](const InventoryHero& hero) {
        for (const Fake& f : fakes) {
            if (f.hero.id == hero.id) {
                return f.rarity;
            }
        }
        return Rarity::None;
    };
    const auto canUpgrade = [&fakes](const InventoryHero& hero) {
        for (const Fake& f : fakes) {
            if (f.hero.id == hero.id) {
                return f.upgradeable;
            }
        }
        return false;
    };
    std::vector<std::string> ids;
    for (Fake* f : SortHeroes(
             list, by, type, [](const Fake& f) -> const InventoryHero& { return f.hero; }, rarityOf,
             canUpgrade)) {
        ids.push_back(f->hero.id);
    }
    return ids;
}

TEST(HeroSortingTest, LockedHeroesComeLastWhateverTheirTrophies) {
    std::vector<Fake> fakes = {Make("h_locked", -1, 900, Rarity::Legendary),
                               Make("h_low", 0, 10, Rarity::Common), Make("h_high", 3, 50, Rarity::Rare)};
    EXPECT_THAT(Sorted(fakes, SortBy::ByTrophy, SortType::Descending),
                ElementsAre("h_high", "h_low", "h_locked"));
    EXPECT_THAT(Sorted(fakes, SortBy::ByRarity, SortType::Descending),
                ElementsAre("h_high", "h_low", "h_locked"));
    EXPECT_THAT(Sorted(fakes, SortBy::ByLevel, SortType::Ascending),
                ElementsAre("h_low", "h_high", "h_locked"));
}

TEST(HeroSortingTest, AllLockedKeepTheSortOrder) {
    std::vector<Fake> fakes = {Make("h_a", -1, 5, Rarity::Common), Make("h_b", -1, 9, Rarity::Common),
                               Make("h_c", -1, 1, Rarity::Common)};
    EXPECT_THAT(Sorted(fakes, SortBy::ByTrophy, SortType::Descending), ElementsAre("h_b", "h_a", "h_c"));
}

TEST(HeroSortingTest, TheHeroUpgradeableNowComesFirstOnEqualLevelsInBothDirections) {
    std::vector<Fake> fakes = {Make("h_waiting", 2, 0, Rarity::Common),
                               Make("h_ready", 2, 0, Rarity::Common, true),
                               Make("h_top", 5, 0, Rarity::Common)};
    EXPECT_THAT(Sorted(fakes, SortBy::ByLevel, SortType::Descending),
                ElementsAre("h_top", "h_ready", "h_waiting"));
    EXPECT_THAT(Sorted(fakes, SortBy::ByLevel, SortType::Ascending),
                ElementsAre("h_ready", "h_waiting", "h_top"));
}

} // namespace
} // namespace Vorn::Game::Menu

// The hero collection's order: locked heroes last, the hero upgradeable now first among equal levels, and
// the direction of each key.
#include "menu/collection/HeroSorting.h"
#include "menu/collection/StepRound.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {
namespace {

using Lumio::Shared::Models::InventoryHero;
using Lumio::Shared::Models::Rarity;
using ::testing::ElementsAre;

// Holds a hero together with the answers that the sort asks for through callbacks, so the order
// can be tested without a catalog or an inventory.
struct Fake {
    InventoryHero hero;
    Rarity rarity;
    bool upgradeable;
};

// Level -1 makes a locked hero; 0 and above are unlocked.
Fake Make(const std::string& id, int lvl, int trophy, Rarity rarity, bool upgradeable = false) {
    Fake fake{InventoryHero(id), rarity, upgradeable};
    fake.hero.lvl = lvl;
    fake.hero.trophy = trophy;
    return fake;
}

// Sorts pointers into fakes, so the vector must not grow or move while the list is in use. The two
// lookups find a fake by its hero's id and take the first match, so ids have to be unique within a
// test.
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
        // Reached only for an id that belongs to none of the fakes.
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
    // By its own values h_locked would lead each of these sorts: 900 trophies and the highest
    // rarity when descending, and level -1 when ascending. It comes last each time, so the lock is
    // weighed before the key and is not turned round with the direction.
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
    // With no unlocked hero to put in front, the key still has to order the locked ones: 9, 5,
    // then 1 trophies.
    std::vector<Fake> fakes = {Make("h_a", -1, 5, Rarity::Common), Make("h_b", -1, 9, Rarity::Common),
                               Make("h_c", -1, 1, Rarity::Common)};
    EXPECT_THAT(Sorted(fakes, SortBy::ByTrophy, SortType::Descending), ElementsAre("h_b", "h_a", "h_c"));
}

TEST(HeroSortingTest, TheHeroUpgradeableNowComesFirstOnEqualLevelsInBothDirections) {
    // h_ready stands after h_waiting in the input, so a sort that merely kept equal levels in
    // place would fail. The direction moves h_top from first to last but does not swap the two
    // heroes on level 2.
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

namespace Vorn::Game::Menu {
namespace {

// StepRound is given no way to fetch the id, so it reads the id member itself. Whether an entry
// counts is left to the callback.
struct Entry {
    std::string id;
    bool qualifies = true;
};

// The next and previous buttons walk round the list from the entry shown, skipping what does not qualify.
TEST(StepRoundTest, PagesRoundTheListSkippingWhatDoesNotQualify) {
    const Entry a{"a"}, b{"b", false}, c{"c"}, d{"d"};
    const std::vector<const Entry*> entries{&a, &b, &c, &d};
    const auto qualifies = [](const Entry& entry) { return entry.qualifies; };
    // The expected values are indexes into the whole list, not into the entries that qualify. From
    // "a" one step forward passes b at index 1 and gives 2, the place of c.
    const struct {
        const char* shown;
        int step;
        std::optional<std::size_t> expected;
    } rows[] = {
        {"a", 1, 2},            // b does not qualify
        {"d", 1, 0},            // round past the end
        {"a", -1, 3},           // round past the start
        {"c", -1, 0},           // b skipped going back too
        {"unknown", 1, 3},      // not in the list: the walk starts on the last entry
        {"unknown", -1, 3},     //
        {"a", 0, std::nullopt}, // no direction: nothing to walk to
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.shown) + " " + std::to_string(row.step));
        EXPECT_EQ(StepRound(entries, row.shown, row.step, qualifies), row.expected);
    }
    // Walking on from a passes b and comes back to a itself. The entry already shown is no answer,
    // so the result is empty and not index 0.
    const std::vector<const Entry*> alone{&a, &b};
    EXPECT_EQ(StepRound(alone, "a", 1, qualifies), std::nullopt) << "no other entry qualifies";
    EXPECT_EQ(StepRound(std::vector<const Entry*>{}, "a", 1, qualifies), std::nullopt);
}

} // namespace
} // namespace Vorn::Game::Menu

#pragma once

// The process-wide item catalog: nine tables of typed records keyed by item id, filled from the backend's
// raw entries. Read from any thread: Current() gives one immutable, complete state, and an update builds
// the next state aside and publishes it whole, so no reader sees an update half done.
//
// Lookups that find nothing answer a neutral value (None, 0, null) and log an error line.

#include "models/CatalogTables.h"
#include "models/InventoryHeroItem.h"
#include "models/InventoryPaintWeaponItem.h"
#include "models/Speed.h"
#include "models/TheoreticalItem.h"
#include "models/utility/Result.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Lumio::Shared::Models {

class InventoryHero;

class SharedCatalog {
public:
    SharedCatalog() = delete;

    // The current state; never null.
    static std::shared_ptr<const CatalogTables> Current();
    static bool IsFetched() { return Current()->IsFetched; }
    static std::shared_ptr<const std::vector<CatalogItem>> RawCatalog() { return Current()->RawCatalog; }

    // Parses every entry, then merges the records into the catalog (adding and replacing, never removing
    // ids) and publishes the whole. An empty list or an entry whose custom data cannot be read is logged
    // and fails the update; the catalog then stays exactly as it was.
    static Lumio::Utility::Result<void> Update(std::vector<CatalogItem> catalog);
    // Empties every table and lowers IsFetched; RawCatalog keeps its list.
    static void Destroy();
    // Back to the state at start, RawCatalog included (between tests).
    static void Reset();

    // The hero's damage, hit points and speed class at its level; 0 (Slow) for a hero the catalog lacks.
    static std::int32_t GetDamage(const InventoryHero& hero);
    static std::int32_t GetHitpoints(const InventoryHero& hero);
    static Speed GetSpeed(const InventoryHero& hero);

    // A card's rarity is its hero's.
    static Rarity GetRarity(std::string_view itemId);
    static Rarity GetRarity(std::string_view itemId, std::string_view itemClass);
    static Rarity GetRarity(const TheoreticalItem& item) { return GetRarity(item.id, item.itemClass); }

    static std::shared_ptr<const ItemPropertiesBase> GetProperties(std::string_view id,
                                                                   std::string_view itemClass);
    static std::shared_ptr<const HeroProperties> GetProperties(const InventoryHeroItem& hero);

    // lvl + 1 < 10, whether unlocked or not.
    static bool IsUpgradeable(const InventoryHeroItem& hero) { return hero.lvl + 1 < 10; }
    static bool IsUnlocked(const InventoryHeroItem& hero) { return hero.lvl >= 0; }
    static bool IsUnlocked(const InventoryPaintWeaponItem& weapon) { return weapon.lvl >= 0; }
    // "card_" and the hero id without "h_"; empty for an empty id.
    static std::string GetCardId(const InventoryHeroItem& hero);
    static std::string GetCardId(std::string_view heroId);
};

} // namespace Lumio::Shared::Models

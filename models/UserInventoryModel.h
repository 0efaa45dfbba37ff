#pragma once

#include "models/InventoryHeroItem.h"
#include "models/InventoryItem.h"
#include "models/InventoryPaintWeaponItem.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Lumio::Shared::Models {

// The player's inventory. A new one holds the five currencies CO, GE, KE, TI and AD at 0 (no KT);
// `expiredItems` are items whose time ran out, for the client to announce.
struct UserInventoryModel {
    std::map<std::string, std::int32_t> currency{{"CO", 0}, {"GE", 0}, {"KE", 0}, {"TI", 0}, {"AD", 0}};
    std::vector<InventoryHeroItem> heroes;
    std::vector<InventoryItem> cards;
    std::vector<InventoryPaintWeaponItem> paintWeapons;
    std::vector<InventoryItem> paintWeaponSkins;
    std::vector<InventoryItem> chests;
    std::vector<InventoryItem> boosters;
    std::vector<InventoryItem> emotes;
    std::vector<InventoryItem> skins;
    std::vector<InventoryItem> costumes;
    std::vector<InventoryItem> expiredItems;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("currency", self.currency, Lumio::Utility::Key(1));
        visit("heroes", self.heroes, Lumio::Utility::Key(3));
        visit("cards", self.cards, Lumio::Utility::Key(2));
        visit("paintWeapons", self.paintWeapons, Lumio::Utility::Key(10));
        visit("paintWeaponSkins", self.paintWeaponSkins, Lumio::Utility::Key(11));
        visit("chests", self.chests, Lumio::Utility::Key(4));
        visit("boosters", self.boosters, Lumio::Utility::Key(5));
        visit("emotes", self.emotes, Lumio::Utility::Key(6));
        visit("skins", self.skins, Lumio::Utility::Key(7));
        visit("costumes", self.costumes, Lumio::Utility::Key(9));
        visit("expiredItems", self.expiredItems, Lumio::Utility::Key(8));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

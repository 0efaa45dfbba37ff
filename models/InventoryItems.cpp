#include "models/GD.h"
#include "models/InventoryHero.h"
#include "models/InventoryHeroItem.h"
#include "models/InventoryItemBase.h"
#include "models/InventoryPaintWeapon.h"
#include "models/InventoryPaintWeaponItem.h"
#include "models/SharedCatalog.h"
#include "models/utility/Logger.h"

namespace Lumio::Shared::Models {

namespace {

std::int32_t UpgradeCost(const InventoryHero& hero, bool cards) {
    const auto record = hero.Properties();
    if (!record) {
        Utility::Logger::Error("SharedCatalog does not contain HERO ID : " + hero.id);
        return 0;
    }
    const auto& table = cards ? record->customData.requirements.cards : record->customData.requirements.coins;
    if (hero.lvl < 0 || static_cast<std::size_t>(hero.lvl) >= table.size()) {
        Utility::Logger::Error("InventoryHero: no upgrade cost for level " + std::to_string(hero.lvl) +
                               " of " + hero.id);
        return 0;
    }
    return table[static_cast<std::size_t>(hero.lvl)];
}

} // namespace

void InventoryItemBase::SetValues(const InventoryItem& rawItem) {
    if (id != rawItem.id) {
        Utility::Logger::Error("Error, item IDs should be the same");
    }
    id = rawItem.id;
    expire = rawItem.expire;
}

bool InventoryHero::IsUpgradeable() const {
    return IsUnlocked() && lvl + 1 < GD::CONST::MAX_HERO_LVL_PLUS_ONE;
}

std::string InventoryHero::CardId() const {
    return SharedCatalog::GetCardId(id);
}

std::shared_ptr<const HeroProperties> InventoryHero::Properties() const {
    return CatalogTables::Find(SharedCatalog::Current()->Heroes, id);
}

std::int32_t InventoryHero::GetRequiredCoinsForUpgrade() const {
    return UpgradeCost(*this, false);
}

std::int32_t InventoryHero::GetRequiredCardsForUpgrade() const {
    return UpgradeCost(*this, true);
}

void InventoryHero::SetValues(const InventoryItem& rawItem) {
    InventoryItemBase::SetValues(rawItem);
    if (const auto* hero = dynamic_cast<const InventoryHeroItem*>(&rawItem)) {
        lvl = hero->lvl;
        trophy = hero->trophy;
    } else {
        Utility::Logger::Error("Error, raw item should be an Inventory Hero type");
    }
}

std::shared_ptr<const PaintWeaponProperties> InventoryPaintWeapon::Properties() const {
    auto record = CatalogTables::Find(SharedCatalog::Current()->PaintWeapons, id);
    if (!record) {
        Utility::Logger::Error("Inventory item " + id + " is not in the catalog");
    }
    return record;
}

void InventoryPaintWeapon::SetValues(const InventoryItem& rawItem) {
    InventoryItemBase::SetValues(rawItem);
    if (const auto* weapon = dynamic_cast<const InventoryPaintWeaponItem*>(&rawItem)) {
        lvl = weapon->lvl;
    } else {
        Utility::Logger::Error("Error, raw item should be an Inventory Paint Weapon type");
    }
}

} // namespace Lumio::Shared::Models

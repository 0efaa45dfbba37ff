#include "models/SharedCatalog.h"

#include "models/GD.h"
#include "models/InventoryHero.h"
#include "models/utility/Logger.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace Lumio::Shared::Models {

namespace {

using Utility::Logger;

std::shared_ptr<const CatalogTables> EmptyCatalog() {
    return std::make_shared<const CatalogTables>();
}

std::atomic<std::shared_ptr<const CatalogTables>>& Published() {
    static std::atomic<std::shared_ptr<const CatalogTables>> current{EmptyCatalog()};
    return current;
}

// Writers take turns, so two updates never merge into the same old state.
std::mutex& WriterLock() {
    static std::mutex lock;
    return lock;
}

template <class P>
Utility::Result<void> File(CatalogTable<P>& table, const CatalogItem& entry) {
    auto record = std::make_shared<P>();
    auto result = record->SetRAW(entry);
    if (!result) {
        return result;
    }
    table.insert_or_assign(entry.id, std::move(record));
    return {};
}

// Entries of other classes (currencies among them) are skipped.
Utility::Result<void> FileEntry(CatalogTables& tables, const CatalogItem& entry) {
    const std::string_view itemClass = entry.itemClass;
    if (itemClass == GD::ItemClass::HERO) {
        return File(tables.Heroes, entry);
    }
    if (itemClass == GD::ItemClass::SKIN) {
        return File(tables.Skins, entry);
    }
    if (itemClass == GD::ItemClass::PAINT_WEAPON_SKIN) {
        return File(tables.PaintWeaponSkins, entry);
    }
    if (itemClass == GD::ItemClass::EMOTE) {
        return File(tables.Emotes, entry);
    }
    if (itemClass == GD::ItemClass::CARD) {
        return File(tables.Cards, entry);
    }
    if (itemClass == GD::ItemClass::COSTUME) {
        return File(tables.Costumes, entry);
    }
    if (itemClass == GD::ItemClass::CHEST) {
        return File(tables.Chests, entry);
    }
    if (itemClass == GD::ItemClass::PAINT_WEAPON) {
        return File(tables.PaintWeapons, entry);
    }
    if (itemClass == GD::ItemClass::BOOSTER) {
        return File(tables.Boosters, entry);
    }
    return {};
}

std::shared_ptr<const HeroProperties> HeroOf(std::string_view heroId) {
    auto record = CatalogTables::Find(SharedCatalog::Current()->Heroes, heroId);
    if (!record) {
        Logger::Error("SharedCatalog does not contain HERO ID : " + std::string(heroId));
    }
    return record;
}

std::int32_t LevelEntry(const std::vector<std::int32_t>& table, std::int32_t lvl, std::string_view what,
                        std::string_view heroId) {
    if (lvl < 0 || static_cast<std::size_t>(lvl) >= table.size()) {
        Logger::Error("SharedCatalog." + std::string(what) + ": level " + std::to_string(lvl) +
                      " is outside the table of " + std::string(heroId));
        return 0;
    }
    return table[static_cast<std::size_t>(lvl)];
}

template <class P>
Rarity RarityIn(const CatalogTable<P>& table, std::string_view id, std::string_view itemClass) {
    const auto record = CatalogTables::Find(table, id);
    if (!record) {
        Logger::Error("SharedCatalog.GetRarity: no " + std::string(itemClass) + " with id " +
                      std::string(id));
        return Rarity::None;
    }
    return record->Rarity();
}

template <class P>
std::shared_ptr<const ItemPropertiesBase> PropertiesIn(const CatalogTable<P>& table, std::string_view id,
                                                       std::string_view itemClass) {
    auto record = CatalogTables::Find(table, id);
    if (!record) {
        Logger::Exception(std::out_of_range("SharedCatalog.GetProperties: no " + std::string(itemClass) +
                                            " with id " + std::string(id)));
    }
    return record;
}

} // namespace

std::shared_ptr<const CatalogTables> SharedCatalog::Current() {
    return Published().load();
}

Utility::Result<void> SharedCatalog::Update(std::vector<CatalogItem> catalog) {
    if (catalog.empty()) {
        Logger::Error("Error, catalog is null");
        return Utility::Error{Utility::ErrorKind::ArgumentNull, "catalog", "Error, catalog is null"};
    }
    const std::lock_guard<std::mutex> writer(WriterLock());
    auto next = std::make_shared<CatalogTables>(*Current());
    for (const auto& entry : catalog) {
        const auto filed = FileEntry(*next, entry);
        if (!filed) {
            const std::string message = "SharedCatalog.Update: the custom data of " + entry.id +
                                        " cannot be read: " + filed.GetError().message;
            Logger::Error(message);
            return Utility::Error{Utility::ErrorKind::InvalidData, "catalog", message};
        }
    }
    next->IsFetched = true;
    next->RawCatalog = std::make_shared<const std::vector<CatalogItem>>(std::move(catalog));
    Published().store(std::move(next));
    return {};
}

void SharedCatalog::Destroy() {
    const std::lock_guard<std::mutex> writer(WriterLock());
    auto next = std::make_shared<CatalogTables>();
    next->RawCatalog = Current()->RawCatalog;
    Published().store(std::move(next));
}

void SharedCatalog::Reset() {
    const std::lock_guard<std::mutex> writer(WriterLock());
    Published().store(EmptyCatalog());
}

std::int32_t SharedCatalog::GetDamage(const InventoryHero& hero) {
    const auto record = HeroOf(hero.id);
    return record ? LevelEntry(record->customData.stats.damage, hero.lvl, "GetDamage", hero.id) : 0;
}

std::int32_t SharedCatalog::GetHitpoints(const InventoryHero& hero) {
    const auto record = HeroOf(hero.id);
    return record ? LevelEntry(record->customData.stats.hitpoints, hero.lvl, "GetHitpoints", hero.id) : 0;
}

Speed SharedCatalog::GetSpeed(const InventoryHero& hero) {
    const auto record = HeroOf(hero.id);
    return record ? record->customData.stats.speed : Speed::Slow;
}

Rarity SharedCatalog::GetRarity(std::string_view itemId) {
    if (itemId.empty()) {
        return Rarity::None;
    }
    std::string id(itemId);
    std::string_view itemClass = GD::ItemClass::ExtractFromId(itemId);
    if (itemId.starts_with(GD::Prefix::CARD)) {
        id = std::string(GD::Prefix::HERO) + std::string(itemId.substr(GD::Prefix::CARD.size()));
        itemClass = GD::ItemClass::HERO;
    }
    if (!IsFetched()) {
        Logger::Error("Shared catalog is not fetched");
    }
    return GetRarity(id, itemClass);
}

Rarity SharedCatalog::GetRarity(std::string_view itemId, std::string_view itemClass) {
    if (itemId.empty()) {
        return Rarity::None;
    }
    const auto tables = Current();
    if (itemClass == GD::ItemClass::HERO) {
        return RarityIn(tables->Heroes, itemId, itemClass);
    }
    if (itemClass == GD::ItemClass::SKIN) {
        return RarityIn(tables->Skins, itemId, itemClass);
    }
    if (itemClass == GD::ItemClass::PAINT_WEAPON_SKIN) {
        return RarityIn(tables->PaintWeaponSkins, itemId, itemClass);
    }
    if (itemClass == GD::ItemClass::EMOTE) {
        return RarityIn(tables->Emotes, itemId, itemClass);
    }
    if (itemClass == GD::ItemClass::CARD) {
        return RarityIn(tables->Cards, itemId, itemClass);
    }
    if (itemClass == GD::ItemClass::COSTUME) {
        return RarityIn(tables->Costumes, itemId, itemClass);
    }
    if (itemClass == GD::ItemClass::PAINT_WEAPON) {
        return RarityIn(tables->PaintWeapons, itemId, itemClass);
    }
    return Rarity::None;
}

std::shared_ptr<const ItemPropertiesBase> SharedCatalog::GetProperties(std::string_view id,
                                                                       std::string_view itemClass) {
    const auto tables = Current();
    if (itemClass == GD::ItemClass::HERO) {
        return PropertiesIn(tables->Heroes, id, itemClass);
    }
    if (itemClass == GD::ItemClass::SKIN) {
        return PropertiesIn(tables->Skins, id, itemClass);
    }
    if (itemClass == GD::ItemClass::PAINT_WEAPON_SKIN) {
        return PropertiesIn(tables->PaintWeaponSkins, id, itemClass);
    }
    if (itemClass == GD::ItemClass::EMOTE) {
        return PropertiesIn(tables->Emotes, id, itemClass);
    }
    if (itemClass == GD::ItemClass::CARD) {
        return PropertiesIn(tables->Cards, id, itemClass);
    }
    if (itemClass == GD::ItemClass::COSTUME) {
        return PropertiesIn(tables->Costumes, id, itemClass);
    }
    if (itemClass == GD::ItemClass::CHEST) {
        return PropertiesIn(tables->Chests, id, itemClass);
    }
    if (itemClass == GD::ItemClass::PAINT_WEAPON) {
        return PropertiesIn(tables->PaintWeapons, id, itemClass);
    }
    if (itemClass == GD::ItemClass::BOOSTER) {
        return PropertiesIn(tables->Boosters, id, itemClass);
    }
    return nullptr;
}

std::shared_ptr<const HeroProperties> SharedCatalog::GetProperties(const InventoryHeroItem& hero) {
    return HeroOf(hero.id);
}

std::string SharedCatalog::GetCardId(const InventoryHeroItem& hero) {
    return GetCardId(hero.id);
}

std::string SharedCatalog::GetCardId(std::string_view heroId) {
    if (heroId.empty()) {
        return {};
    }
    return std::string(GD::Prefix::CARD) +
           std::string(heroId.substr(std::min<std::size_t>(2, heroId.size())));
}

} // namespace Lumio::Shared::Models

#include "models/GD.h"

#include "models/CatalogItem.h"
#include "models/TheoreticalItem.h"
#include "models/utility/Logger.h"

#include <algorithm>
#include <atomic>
#include <string>

namespace Lumio::Shared::Models {

namespace {

bool IsCurrencyId(std::string_view id) {
    return std::ranges::find(GD::IDs::CURRENCY_IDS, id) != GD::IDs::CURRENCY_IDS.end();
}

GD::IDs::IdList EmptyList() {
    static const GD::IDs::IdList empty = std::make_shared<const std::vector<std::string>>();
    return empty;
}

// The catalog-driven lists; swapped whole so readers never see one half built.
std::atomic<GD::IDs::IdList>& EmoteIds() {
    static std::atomic<GD::IDs::IdList> list{EmptyList()};
    return list;
}
std::atomic<GD::IDs::IdList>& CostumeIds() {
    static std::atomic<GD::IDs::IdList> list{EmptyList()};
    return list;
}
std::atomic<GD::IDs::IdList>& PaintWeaponSkinIds() {
    static std::atomic<GD::IDs::IdList> list{EmptyList()};
    return list;
}

GD::IDs::IdList IdsOfClass(const std::vector<CatalogItem>& items, std::string_view itemClass) {
    auto ids = std::make_shared<std::vector<std::string>>();
    for (const auto& item : items) {
        if (item.itemClass == itemClass) {
            ids->push_back(item.id);
        }
    }
    return ids;
}

} // namespace

std::string_view GD::ItemClass::ExtractFromId(std::string_view itemId) {
    if (itemId.empty()) {
        return {};
    }
    // "card_" before "c_", and "cs_" does not begin with "c_".
    static constexpr std::pair<std::string_view, std::string_view> prefixes[] = {
        {Prefix::CARD, CARD},
        {Prefix::HERO, HERO},
        {Prefix::CHEST, CHEST},
        {Prefix::BOOSTER, BOOSTER},
        {Prefix::EMOTE, EMOTE},
        {Prefix::SKIN, SKIN},
        {Prefix::COSTUME, COSTUME},
        {Prefix::PAINT_WEAPON, PAINT_WEAPON},
        {Prefix::PAINT_WEAPON_SKIN, PAINT_WEAPON_SKIN}};
    for (const auto& [prefix, itemClass] : prefixes) {
        if (itemId.starts_with(prefix)) {
            return itemClass;
        }
    }
    return IsCurrencyId(itemId) ? CURRENCY : std::string_view{};
}

bool GD::ItemClass::IsConsumable(std::string_view itemClass) {
    if (itemClass.empty()) {
        return false;
    }
    if (itemClass == CARD || itemClass == CHEST || itemClass == CURRENCY || itemClass == BOOSTER) {
        return true;
    }
    if (itemClass == HERO || itemClass == SKIN || itemClass == EMOTE || itemClass == COSTUME ||
        itemClass == PAINT_WEAPON || itemClass == PAINT_WEAPON_SKIN) {
        return false;
    }
    Utility::Logger::Error("Unknown Item Class " + std::string(itemClass));
    return false;
}

bool GD::ItemClass::IsNotConsumableNotHero(std::string_view itemClass) {
    if (itemClass.empty() || itemClass == HERO) {
        return false;
    }
    return !IsConsumable(itemClass);
}

bool GD::IDs::IsConsumable(std::string_view itemId) {
    if (itemId.empty()) {
        return false;
    }
    static constexpr std::pair<std::string_view, bool> prefixes[] = {
        {Prefix::CARD, true},     {Prefix::HERO, false},         {Prefix::CHEST, true},
        {Prefix::BOOSTER, true},  {Prefix::EMOTE, false},        {Prefix::SKIN, false},
        {Prefix::COSTUME, false}, {Prefix::PAINT_WEAPON, false}, {Prefix::PAINT_WEAPON_SKIN, false}};
    for (const auto& [prefix, consumable] : prefixes) {
        if (itemId.starts_with(prefix)) {
            return consumable;
        }
    }
    if (IsCurrencyId(itemId)) {
        return true;
    }
    Utility::Logger::Error("Unknown Item ID prefix " + std::string(itemId));
    return false;
}

const std::vector<std::string_view>& GD::IDs::SKIN_IDS() {
    static const std::vector<std::string_view> all = [] {
        std::vector<std::string_view> ids;
        ids.reserve(SKIN_GLASSES_IDS.size() + SKIN_HATS_IDS.size() + SKIN_MASKS_IDS.size() +
                    SKIN_MUSTACHE_IDS.size() + SKIN_OTHER_IDS.size());
        ids.insert(ids.end(), SKIN_GLASSES_IDS.begin(), SKIN_GLASSES_IDS.end());
        ids.insert(ids.end(), SKIN_HATS_IDS.begin(), SKIN_HATS_IDS.end());
        ids.insert(ids.end(), SKIN_MASKS_IDS.begin(), SKIN_MASKS_IDS.end());
        ids.insert(ids.end(), SKIN_MUSTACHE_IDS.begin(), SKIN_MUSTACHE_IDS.end());
        ids.insert(ids.end(), SKIN_OTHER_IDS.begin(), SKIN_OTHER_IDS.end());
        std::ranges::sort(ids);
        return ids;
    }();
    return all;
}

GD::IDs::IdList GD::IDs::EMOTE_IDS() {
    return EmoteIds().load();
}
GD::IDs::IdList GD::IDs::COSTUME_IDS() {
    return CostumeIds().load();
}
GD::IDs::IdList GD::IDs::PAINT_WEAPON_SKIN_IDS() {
    return PaintWeaponSkinIds().load();
}

void GD::IDs::UpdateCatalogValues(const std::vector<CatalogItem>& catalogItems) {
    EmoteIds().store(IdsOfClass(catalogItems, ItemClass::EMOTE));
    CostumeIds().store(IdsOfClass(catalogItems, ItemClass::COSTUME));
    PaintWeaponSkinIds().store(IdsOfClass(catalogItems, ItemClass::PAINT_WEAPON_SKIN));
}

void GD::IDs::ResetCatalogValues() {
    EmoteIds().store(EmptyList());
    CostumeIds().store(EmptyList());
    PaintWeaponSkinIds().store(EmptyList());
}

const std::vector<GD::Leaderboards::TypeAndName>& GD::Leaderboards::GetAllHeroLeaderboards() {
    static const std::vector<TypeAndName> all = [] {
        std::vector<TypeAndName> pairs;
        for (const auto heroId : IDs::HERO_IDS) {
            pairs.emplace_back(TYPE_GLOBAL, heroId);
        }
        return pairs;
    }();
    return all;
}

Models::Currency GD::CurrencyFromString(std::string_view id) {
    if (id == Currency::KE) {
        return Models::Currency::KE;
    }
    if (id == Currency::GE) {
        return Models::Currency::GE;
    }
    if (id == Currency::AD) {
        return Models::Currency::AD;
    }
    if (id == Currency::TI) {
        return Models::Currency::TI;
    }
    if (id == Currency::KT) {
        return Models::Currency::KT;
    }
    return Models::Currency::CO;
}

std::string_view GD::ToCurrencyString(StoreCurrency target) {
    switch (target) {
    case StoreCurrency::CO:
        return Currency::CO;
    case StoreCurrency::GE:
        return Currency::GE;
    case StoreCurrency::AD:
        return Currency::AD;
    default:
        return {};
    }
}

TheoreticalItem GD::ToTheoretical(Models::Currency target, std::int32_t amount) {
    return TheoreticalItem(std::string(Utility::NameOf(target)), std::string(ItemClass::CURRENCY), amount);
}

} // namespace Lumio::Shared::Models

#pragma once

#include "models/BoosterProperties.h"
#include "models/CardProperties.h"
#include "models/CatalogItem.h"
#include "models/ChestProperties.h"
#include "models/CostumeProperties.h"
#include "models/EmoteProperties.h"
#include "models/HeroProperties.h"
#include "models/PaintWeaponProperties.h"
#include "models/PaintWeaponSkinProperties.h"
#include "models/SkinProperties.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Lumio::Shared::Models {

struct CatalogIdHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
};

// Item id to the item's record; found by any text view of the id.
template <class P>
using CatalogTable =
    std::unordered_map<std::string, std::shared_ptr<const P>, CatalogIdHash, std::equal_to<>>;

// One complete, immutable state of the catalog. SharedCatalog publishes a new one per update, so a reader
// holding one sees every table of the same update.
struct CatalogTables {
    CatalogTable<HeroProperties> Heroes;
    CatalogTable<CardProperties> Cards;
    CatalogTable<ChestProperties> Chests;
    CatalogTable<BoosterProperties> Boosters;
    CatalogTable<EmoteProperties> Emotes;
    CatalogTable<SkinProperties> Skins;
    CatalogTable<CostumeProperties> Costumes;
    CatalogTable<PaintWeaponProperties> PaintWeapons;
    CatalogTable<PaintWeaponSkinProperties> PaintWeaponSkins;

    // A catalog has been applied since start or since the last Destroy.
    bool IsFetched = false;
    // The list most recently applied; null before the first.
    std::shared_ptr<const std::vector<CatalogItem>> RawCatalog;

    // The record of the id, or null.
    template <class P>
    static std::shared_ptr<const P> Find(const CatalogTable<P>& table, std::string_view id) {
        const auto found = table.find(id);
        return found == table.end() ? nullptr : found->second;
    }
};

} // namespace Lumio::Shared::Models

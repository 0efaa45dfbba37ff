#pragma once

#include "models/CatalogItem.h"
#include "models/Rarity.h"
#include "models/utility/Result.h"

#include <string>

namespace Lumio::Shared::Models {

// The typed record of one catalog item. Records are built once per catalog update and then only read.
class ItemPropertiesBase {
public:
    std::string id;
    std::string itemClass;
    std::string displayName;
    std::string description;

    virtual ~ItemPropertiesBase() = default;

    virtual Models::Rarity Rarity() const { return Models::Rarity::None; }
    // Fills the record from a raw entry; fails when the entry's custom data cannot be read.
    virtual Lumio::Utility::Result<void> SetRAW(const CatalogItem& rawItem);
};

} // namespace Lumio::Shared::Models

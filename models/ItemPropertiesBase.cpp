#include "models/ItemPropertiesBase.h"

namespace Lumio::Shared::Models {

Utility::Result<void> ItemPropertiesBase::SetRAW(const CatalogItem& rawItem) {
    description = rawItem.description;
    displayName = rawItem.displayName;
    itemClass = rawItem.itemClass;
    id = rawItem.id;
    return {};
}

} // namespace Lumio::Shared::Models

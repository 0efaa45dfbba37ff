#include "models/TheoreticalItem.h"

#include "models/GD.h"

namespace Lumio::Shared::Models {

TheoreticalItem::TheoreticalItem(std::string itemId, std::int32_t itemAmount)
    : id(std::move(itemId)), itemClass(GD::ItemClass::ExtractFromId(id)), amount(itemAmount) {}

} // namespace Lumio::Shared::Models

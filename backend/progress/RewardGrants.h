#pragma once

// Pays a list of rewards into a player's inventory through the economy's grant rules, and tells what the
// player really got (a duplicate hero arrives as its cards). Nothing is saved here.

#include "backend/core/Content.h"
#include "backend/core/Failure.h"
#include "backend/core/PlayerStore.h"
#include "models/TheoreticalItem.h"

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Lumio::Backend::Progress {

using Granted = std::variant<std::vector<Shared::Models::TheoreticalItem>, Failure>;

// The item grant of an id and amount: the class from the catalog, else from the id's prefix.
Shared::Models::TheoreticalItem ItemOf(const std::string& id, std::int32_t amount, const Content& content);

// Items with an amount of 0 or less are passed over. A failed grant is the answer of the whole request:
// the caller returns it and the transaction drops whatever was added before.
Granted GrantAll(PlayerRecord& player, std::span<const Shared::Models::TheoreticalItem> items,
                 const Content& content, std::int64_t nowMs);

} // namespace Lumio::Backend::Progress

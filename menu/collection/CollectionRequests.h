#pragma once
// The backend requests of the collection screens. Their prices were taken off the local balances before
// sending; a refusal fetches the inventory again so the balances return to the backend's (the shared error
// handling still shows the failure).

#include "lumio/schema/ItemClaimMessages.h"

#include <functional>
#include <string>

namespace Vorn::Game::Menu::CollectionRequests {

using UnlockCallback = std::function<void(const Lumio::Shared::Queries::UnlockItemResponse&)>;
using UpgradeCallback = std::function<void(const Lumio::Shared::Queries::UpgradeHeroResponse&)>;

/// False (logged) without a backend manager.
bool Unlock(const std::string& itemId, const std::string& itemClass,
            Lumio::Shared::Models::StoreCurrency currency, UnlockCallback onResponse);
bool Upgrade(const std::string& heroId, UpgradeCallback onResponse);
/// Asks for the inventory alone; its answer replaces the mirror.
void RefetchInventory();

} // namespace Vorn::Game::Menu::CollectionRequests

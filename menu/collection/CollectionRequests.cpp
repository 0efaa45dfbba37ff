/*
 * Sends the unlock and upgrade requests of the collection screens through the backend client. Both
 * take the manager from one helper, pass a success to the caller's callback and answer an error by
 * fetching the inventory again.
 */
#include "menu/collection/CollectionRequests.h"

#include "engine/core/Log.h"
#include "online/LumioManager.h"

namespace Vorn::Game::Menu::CollectionRequests {

namespace {
using Lumio::Messaging::InternalMessages::ErrorResponse;
using Networking::LumioManager;
namespace Queries = Lumio::Shared::Queries;

LumioManager* Manager() {
    if (!LumioManager::HasInstanceCheck()) {
        Engine::Debug::LogError("The collection's request needs the backend manager");
        return nullptr;
    }
    return LumioManager::Inst();
}
} // namespace

bool Unlock(const std::string& itemId, const std::string& itemClass,
            Lumio::Shared::Models::StoreCurrency currency, UnlockCallback onResponse) {
    LumioManager* manager = Manager();
    if (manager == nullptr) {
        return false;
    }
    Queries::UnlockItemRequest request;
    request.itemId = itemId;
    request.itemClass = itemClass;
    request.currency = currency;
    // The request and the callback are moved away here, so neither may be used after this call.
    manager->Client.Inventory.UnlockItem.Execute(
        std::move(request), std::move(onResponse),
        [](const Queries::UnlockItemRequest&, const ErrorResponse&) { RefetchInventory(); });
    // True says only that the request was handed to the client; the outcome arrives later through
    // one of the callbacks.
    return true;
}

bool Upgrade(const std::string& heroId, UpgradeCallback onResponse) {
    LumioManager* manager = Manager();
    if (manager == nullptr) {
        return false;
    }
    Queries::UpgradeHeroRequest request;
    request.heroId = heroId;
    manager->Client.Inventory.UpgradeHero.Execute(
        std::move(request), std::move(onResponse),
        [](const Queries::UpgradeHeroRequest&, const ErrorResponse&) { RefetchInventory(); });
    return true;
}

void RefetchInventory() {
    // Looked up afresh because this also runs from error callbacks, by which time the manager may
    // be gone.
    if (LumioManager* manager = Manager()) {
        Queries::CombinedDataParams params;
        params.userInventory = true;
        manager->User.FetchCombinedData(params, {});
    }
}

} // namespace Vorn::Game::Menu::CollectionRequests

/*
 * Mirrors the player's backend records in data containers and keeps them current from the client's
 * answers. Combined data replaces whole records through UpdateValue, while smaller answers edit
 * the stored object in place and then raise the container by hand. Inventory changes go through
 * the manager's inventory module, and a combined data set that applies ends in the manager's
 * readiness check. Subscribe connects the handlers at initialization and disconnects them in
 * Destroy.
 */
#include "online/LumioUserData.h"

#include "engine/core/Log.h"
#include "foundation/storage/LocalData.h"
#include "lumio/schema/Utf8Text.h"
#include "models/GD.h"
#include "models/SharedCatalog.h"
#include "models/utility/TextUnits.h"
#include "online/LumioManager.h"
#include "online/LumioTime.h"
#include "online/containers/ServerClock.h"
#include "online/containers/Title.h"

#include <utility>

namespace Vorn::Networking {

namespace {

namespace Queries = Lumio::Shared::Queries;
namespace Models = Lumio::Shared::Models;

// Copies the value into an object of its own, so later in-place edits such as a new display name
// do not touch the message it came from.
template <class T>
std::shared_ptr<T> Share(const T& value) {
    return std::make_shared<T>(value);
}

} // namespace

// The same bindings serve both directions, so a listener added to this list is also removed in
// Destroy; one left behind would keep pointing at this module. The three link answers share a
// listener because they are handled alike, while each unlink answer has its own, since OkResponse
// is not used to tell which id to clear.
template <bool Add>
void LumioUserData::Subscribe() {
    auto& client = Manager()->Client;
    const auto change = [](auto& list, auto listener) {
        if constexpr (Add) {
            list.Add(std::move(listener));
        } else {
            list.Remove(listener);
        }
    };
    using Link = Lumio::Messaging::Listener<void(const Queries::LinkAccountResponse&)>;
    using Ok = Lumio::Messaging::Listener<void(const Queries::OkResponse&)>;
    const Link link = Link::Bind<&LumioUserData::OnLinkAccountResponse>(this);
    change(client.Accounts.LinkFacebookAccount.OnResponse, link);
    change(client.Accounts.LinkGameCenter.OnResponse, link);
    change(client.Accounts.LinkPlayServices.OnResponse, link);
    change(client.Accounts.UnlinkFacebookAccount.OnResponse,
           Ok::Bind<&LumioUserData::OnUnlinkFacebookResponse>(this));
    change(client.Accounts.UnlinkGameCenter.OnResponse,
           Ok::Bind<&LumioUserData::OnUnlinkGameCenterResponse>(this));
    change(client.Accounts.UnlinkPlayServices.OnResponse,
           Ok::Bind<&LumioUserData::OnUnlinkPlayServicesResponse>(this));
    change(client.Inventory.PurchaseItem.OnResponse,
           Lumio::Messaging::Listener<void(
               const Queries::PurchaseItemResponse&)>::Bind<&LumioUserData::OnPurchaseResponse>(this));
    change(client.Data.OnCombinedDataMessage,
           Lumio::Messaging::Listener<void(
               const CombinedDataMessage&)>::Bind<&LumioUserData::HandleCombinedData>(this));
    change(client.Data.SetMatchStarted.OnResponse,
           Lumio::Messaging::Listener<void(
               const Queries::SetMatchStartedResponse&)>::Bind<&LumioUserData::OnMatchStartedResponse>(this));
    change(client.Data.SetMatchFinished.OnResponse,
           Lumio::Messaging::Listener<void(const Queries::SetMatchFinishedResponse&)>::Bind<
               &LumioUserData::OnMatchFinishedResponse>(this));
}

void LumioUserData::OnInitialize() {
    // The inventory's expiry sweep reads the corrected clock from now on.
    ServerClock::SetSource(&LumioTime::ServerUtc);
    if (Manager() != nullptr) {
        Subscribe<true>();
    }
}

// The clock source set in OnInitialize stays in place; ServerUtc is static, so it does not depend
// on this object.
void LumioUserData::Destroy() {
    if (Manager() != nullptr) {
        Subscribe<false>();
    }
}

bool LumioUserData::IsFetched() const {
    return Account.HasNonDefaultValue() && Data.HasNonDefaultValue();
}

std::int32_t LumioUserData::TotalTrophies() const {
    std::int32_t total = 0;
    for (const auto& hero : Manager()->Inventory.Heroes) {
        total += hero->trophy;
    }
    return total;
}

bool LumioUserData::OnCombinedDataMessage(const CombinedDataMessage& message) {
    // The clock is set before anything can be refused, so a message whose catalog or title data
    // fails still corrects it.
    LumioTime::SetServerUtcTime(message.serverUtc);
    if (message.catalog) {
        // The catalog logs what it refuses.
        if (!Models::SharedCatalog::Update(*message.catalog)) {
            return false;
        }
        Models::GD::IDs::UpdateCatalogValues(*message.catalog);
    }
    if (message.titleData && !Title::Update(*message.titleData)) {
        return false;
    }
    if (message.userAccount) {
        // An account without an email keeps the address saved on the device.
        if (!message.userAccount->email.empty()) {
            Game::LocalData::Email.SetValue(message.userAccount->email);
        }
        Account.UpdateValue(Share(*message.userAccount));
    }
    if (message.userData) {
        Data.UpdateValue(Share(*message.userData));
    }
    if (message.userInventory) {
        Manager()->Inventory.Update(*message.userInventory);
    }
    if (message.friendProfiles && ApplyFriendProfiles) {
        ApplyFriendProfiles(*message.friendProfiles);
    }
    if (message.remoteSettings) {
        RemoteSettings.UpdateValue(Share(*message.remoteSettings));
    }
    if (message.shopStorefront) {
        ShopStorefront.UpdateValue(Share(*message.shopStorefront));
    }
    // Runs after the parts are stored, so the check sees the whole set. Absent parts are no
    // failure: they keep their earlier values and the check still runs.
    Manager()->CheckReady();
    return true;
}

// The listener type returns void, so this wrapper drops the result.
void LumioUserData::HandleCombinedData(const CombinedDataMessage& message) {
    OnCombinedDataMessage(message);
}

void LumioUserData::FetchCombinedData(Queries::CombinedDataParams params,
                                      std::function<void(const Queries::GetCombinedDataResponse&)> callback) {
    Manager()->Client.Data.GetCombined.Execute(Queries::GetCombinedDataRequest(params), std::move(callback));
}

// Lengths count UTF-16 units, not bytes or visible characters. "Al" becomes "Al " and "A" becomes
// " A ", while 30 units are cut to 25. An empty name passes through unchanged, which is why
// PostDisplayName rejects it beforehand.
std::string LumioUserData::FitDisplayName(std::string_view displayName) {
    std::u16string units = Lumio::Utility::TextUnits::FromUtf8(displayName);
    if (units.size() > 25) {
        units.resize(25);
    } else if (units.size() == 2) {
        units += u' ';
    } else if (units.size() == 1) {
        units = u' ' + units + u' ';
    }
    return Queries::ToUtf8(units);
}

void LumioUserData::PostDisplayName(std::string_view displayName) {
    if (displayName.empty()) {
        Engine::Debug::LogError("Display name should be at least 1 character long");
        return;
    }
    std::string name = FitDisplayName(displayName);
    // The fitted name is compared, not the typed one: with "Al " stored, entering "Al" again sends
    // nothing.
    if (Data.Value != nullptr && Data.Value->displayName == name) {
        return;
    }
    Queries::UpdateDisplayNameRequest request;
    // Copied rather than moved, because the name is still needed for the local record below.
    request.displayName = name;
    Manager()->Client.Accounts.UpdateDisplayName.Execute(std::move(request), {});
    if (Data.Value != nullptr) {
        Data.Value->displayName = std::move(name);
    }
    Data.RaiseOnUpdated();
}

void LumioUserData::RaiseAllOnUpdated() {
    Account.RaiseOnUpdated();
    Data.RaiseOnUpdated();
    RemoteSettings.RaiseOnUpdated();
    ShopStorefront.RaiseOnUpdated();
}

void LumioUserData::OnLinkAccountResponse(const Queries::LinkAccountResponse& response) {
    if (response.account) {
        Account.UpdateValue(Share(*response.account));
    }
}

// The member pointer selects which id to empty, so the three unlink handlers share one body. The
// raise also runs when no account is stored, so listeners must not assume one.
void LumioUserData::ClearLinkedId(std::string Models::UserAccountInfo::*linkedId) {
    if (Account.Value != nullptr) {
        (*Account.Value).*linkedId = std::string();
    }
    Account.RaiseOnUpdated();
}

void LumioUserData::OnUnlinkFacebookResponse(const Queries::OkResponse&) {
    ClearLinkedId(&Models::UserAccountInfo::facebookId);
}

void LumioUserData::OnUnlinkGameCenterResponse(const Queries::OkResponse&) {
    ClearLinkedId(&Models::UserAccountInfo::gameCenterId);
}

void LumioUserData::OnUnlinkPlayServicesResponse(const Queries::OkResponse&) {
    ClearLinkedId(&Models::UserAccountInfo::playGamesId);
}

void LumioUserData::OnPurchaseResponse(const Queries::PurchaseItemResponse& response) {
    if (Data.Value != nullptr) {
        // The answer's list replaces the stored one; an answer without a list empties it.
        Data.Value->latestPurchases =
            response.latestPurchases.value_or(std::vector<Models::PurchaseRecord>{});
    }
    Data.RaiseOnUpdated();
}

void LumioUserData::ReplaceStats(const Models::PlayerStatistics& stats) {
    if (Data.Value != nullptr) {
        Data.Value->stats = stats;
    }
    Data.RaiseOnUpdated();
}

// Either part may be absent, and then the stored currency or statistics stay as they are.
void LumioUserData::OnMatchStartedResponse(const Queries::SetMatchStartedResponse& response) {
    if (response.currency) {
        Manager()->Inventory.UpdateCurrency(*response.currency);
    }
    if (response.stats) {
        ReplaceStats(*response.stats);
    }
}

void LumioUserData::OnMatchFinishedResponse(const Queries::SetMatchFinishedResponse& response) {
    auto& inventory = Manager()->Inventory;
    // An absent map counts as empty, so no reward is filtered out below and all of them are
    // granted locally.
    const Queries::CurrencyMap currency = response.currency.value_or(Queries::CurrencyMap{});
    if (response.boosters) {
        inventory.Boosters.UpdateValues(*response.boosters);
    }
    const std::string heroId = response.heroId.value_or(std::string());
    if (const auto hero = inventory.Heroes.Find(heroId)) {
        // trophyChange is a difference, not a total, so applying the same answer twice would count
        // it twice. The hero is edited in place, hence the explicit raise. An id that finds no
        // hero is only logged, and the rewards, currency and statistics still apply.
        hero->trophy += response.trophyChange;
        inventory.Heroes.RaiseOnUpdated();
    } else {
        Engine::Debug::LogError("Unable to find the inventory hero " + heroId);
    }
    // Currencies named in `currency` arrive as totals below; granting them here too would count them twice.
    for (const auto* rewards : {&response.rewards, &response.mvpBonus, &response.winStreakRewards}) {
        if (!*rewards) {
            continue;
        }
        // With a total of 500 for A in the currency map and rewards of 50 A and 3 B, only the 3 B
        // are granted here; A is left to UpdateCurrency, which receives the 500.
        std::vector<Models::TheoreticalItem> grants;
        for (const auto& item : **rewards) {
            if (!currency.contains(item.id)) {
                grants.push_back(item);
            }
        }
        inventory.ModifyItemAmountsLocally(grants);
    }
    inventory.UpdateCurrency(currency);
    if (response.stats) {
        ReplaceStats(*response.stats);
    }
}

} // namespace Vorn::Networking

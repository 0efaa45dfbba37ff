#pragma once
// The signed-in player's account, user data, remote settings and storefront. Applies every combined data
// set in one fixed order (clock, catalog, title data, account, user data, inventory, friends, remote
// settings, storefront), keeps the records current after link, purchase and match answers, and posts
// display-name changes. Main thread.

#include "engine/core/Delegate.h"
#include "foundation/core/ModuleBase.h"
#include "lumio/schema/AccountMessages.h"
#include "lumio/schema/CombinedDataParams.h"
#include "lumio/schema/CurrencyMessages.h"
#include "lumio/schema/MatchReportMessages.h"
#include "lumio/schema/PushMessages.h"
#include "lumio/schema/SessionMessages.h"
#include "lumio/schema/SignInMessages.h"
#include "models/PlayerProfileModel.h"
#include "models/RemoteSettings.h"
#include "models/ShopStorefront.h"
#include "models/UserAccountInfo.h"
#include "models/UserDataModel.h"
#include "online/containers/DataContainer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn::Networking {

class LumioManager;

class LumioUserData : public SharedUtility::ModuleBase<LumioManager> {
public:
    using CombinedDataMessage = Lumio::Shared::Messages::CombinedDataMessage;
    using FriendProfiles = std::vector<Lumio::Shared::Models::PlayerProfileModel>;

    // Null until the first combined data that carries the part.
    DataContainer<std::shared_ptr<Lumio::Shared::Models::UserAccountInfo>> Account;
    DataContainer<std::shared_ptr<Lumio::Shared::Models::UserDataModel>> Data;
    DataContainer<std::shared_ptr<Lumio::Shared::Models::RemoteSettings>> RemoteSettings;
    DataContainer<std::shared_ptr<Lumio::Shared::Models::ShopStorefront>> ShopStorefront;

    // Where the friend profiles of a combined data set go; the friends module installs itself here.
    // Until one does, the profiles are not applied.
    Engine::Action<const FriendProfiles&> ApplyFriendProfiles;

    // Account and user data are both present.
    bool IsFetched() const;
    // The trophies of every hero of the inventory.
    std::int32_t TotalTrophies() const;

    // False, and the steps after it skipped, when the catalog or the title data does not apply (each
    // logged where it failed); otherwise ends with the manager's readiness check.
    bool OnCombinedDataMessage(const CombinedDataMessage& message);

    // The answer also reaches OnCombinedDataMessage through the data module.
    void
    FetchCombinedData(Lumio::Shared::Queries::CombinedDataParams params,
                      std::function<void(const Lumio::Shared::Queries::GetCombinedDataResponse&)> callback);

    // Sends the name fitted to 3..25 UTF-16 units and shows it at once; the current name sends nothing.
    void PostDisplayName(std::string_view displayName);

    // The name as it is sent: cut to 25 units, one or two units padded with blanks to three.
    static std::string FitDisplayName(std::string_view displayName);

    void RaiseAllOnUpdated();

    void Destroy() override;

protected:
    void OnInitialize() override;

private:
    void HandleCombinedData(const CombinedDataMessage& message);
    void OnLinkAccountResponse(const Lumio::Shared::Queries::LinkAccountResponse& response);
    void OnUnlinkFacebookResponse(const Lumio::Shared::Queries::OkResponse& response);
    void OnUnlinkGameCenterResponse(const Lumio::Shared::Queries::OkResponse& response);
    void OnUnlinkPlayServicesResponse(const Lumio::Shared::Queries::OkResponse& response);
    void OnPurchaseResponse(const Lumio::Shared::Queries::PurchaseItemResponse& response);
    void OnMatchStartedResponse(const Lumio::Shared::Queries::SetMatchStartedResponse& response);
    void OnMatchFinishedResponse(const Lumio::Shared::Queries::SetMatchFinishedResponse& response);

    // Clears one linked id of the current account and raises it.
    void ClearLinkedId(std::string Lumio::Shared::Models::UserAccountInfo::*linkedId);
    void ReplaceStats(const Lumio::Shared::Models::PlayerStatistics& stats);

    template <bool Add>
    void Subscribe();
};

} // namespace Vorn::Networking

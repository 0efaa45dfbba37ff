#pragma once
// The signed-in player's account, user data, remote settings and storefront; applies combined data.

#include "foundation/core/ModuleBase.h"
#include "lumio/schema/PushMessages.h"
#include "models/RemoteSettings.h"
#include "models/ShopStorefront.h"
#include "models/UserAccountInfo.h"
#include "models/UserDataModel.h"
#include "online/containers/DataContainer.h"

namespace Vorn::Networking {

class LumioManager;

class LumioUserData : public SharedUtility::ModuleBase<LumioManager> {
public:
    DataContainer<Lumio::Shared::Models::UserAccountInfo> Account;
    DataContainer<Lumio::Shared::Models::UserDataModel> Data;
    DataContainer<Lumio::Shared::Models::RemoteSettings> RemoteSettings;
    DataContainer<Lumio::Shared::Models::ShopStorefront> ShopStorefront;

    bool IsFetched() const { return false; }
    void RaiseAllOnUpdated() {}
    bool OnCombinedDataMessage(const Lumio::Shared::Messages::CombinedDataMessage&) { return true; }
};

} // namespace Vorn::Networking

#include "lumio/client/UserAccounts.h"

#include "lumio/client/LumioClient.h"

namespace Lumio::Client::Modules {

UserAccounts::UserAccounts(LumioClient& manager)
    : Utility::Module<LumioClient>(&manager),
      LinkFacebookAccount(manager.MakeWrapper<decltype(LinkFacebookAccount)>()),
      UnlinkFacebookAccount(manager.MakeWrapper<decltype(UnlinkFacebookAccount)>()),
      LinkGameCenter(manager.MakeWrapper<decltype(LinkGameCenter)>()),
      UnlinkGameCenter(manager.MakeWrapper<decltype(UnlinkGameCenter)>()),
      LinkPlayServices(manager.MakeWrapper<decltype(LinkPlayServices)>()),
      UnlinkPlayServices(manager.MakeWrapper<decltype(UnlinkPlayServices)>()),
      LinkDeviceId(manager.MakeWrapper<decltype(LinkDeviceId)>()),
      UnlinkDeviceId(manager.MakeWrapper<decltype(UnlinkDeviceId)>()),
      LinkCustomId(manager.MakeWrapper<decltype(LinkCustomId)>()),
      UnlinkCustomId(manager.MakeWrapper<decltype(UnlinkCustomId)>()),
      UpdateDisplayName(manager.MakeWrapper<decltype(UpdateDisplayName)>()) {}

} // namespace Lumio::Client::Modules

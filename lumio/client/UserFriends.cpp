#include "lumio/client/UserFriends.h"

#include "lumio/client/LumioClient.h"
#include "lumio/messaging/NetworkClient.h"
#include "lumio/messaging/NetworkQueries.h"

namespace Lumio::Client::Modules {

UserFriends::UserFriends(LumioClient& manager)
    : Utility::Module<LumioClient>(&manager),
      GetFriends(manager.Client.Queries(), manager.RequestTimeout, manager.MaxRequestRetryAttempts),
      AddFriend(manager.Client.Queries(), manager.RequestTimeout, manager.MaxRequestRetryAttempts),
      RemoveFriend(manager.Client.Queries(), manager.RequestTimeout, manager.MaxRequestRetryAttempts) {}

} // namespace Lumio::Client::Modules

#include "lumio/client/UserEvents.h"

#include "lumio/client/LumioClient.h"

namespace Lumio::Client::Modules {

UserEvents::UserEvents(LumioClient& manager)
    : Utility::Module<LumioClient>(&manager), Log(manager.MakeWrapper<decltype(Log)>()) {}

} // namespace Lumio::Client::Modules

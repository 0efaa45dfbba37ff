/*
 * Asks ComponentType for each listed component class; a new scene component of this layer needs
 * its own line here.
 */
#include "online/OnlineTypes.h"

#include "engine/core/ComponentType.h"
#include "online/AddressablesManager.h"
#include "online/LumioLinker.h"
#include "online/RemoteActionsManager.h"

namespace Vorn::Networking {

void RegisterOnlineTypes() {
    Engine::ComponentType::Of<AddressablesManager>();
    Engine::ComponentType::Of<LumioLinker>();
    Engine::ComponentType::Of<RemoteActionsManager>();
}

} // namespace Vorn::Networking

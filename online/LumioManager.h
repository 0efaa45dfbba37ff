#pragma once
// The root of the game's connection to the backend: owns the client over TCP, the game-side modules that
// turn backend traffic into observable state, and the readiness flag every screen waits for.

#include "foundation/core/MonoSingleton.h"
#include "lumio/client/LumioClient.h"
#include "lumio/messaging/TcpClientTransport.h"
#include "online/LumioAuth.h"
#include "online/LumioClientNetworkQueryOperator.h"
#include "online/LumioError.h"
#include "online/LumioUserData.h"
#include "online/LumioUserInventory.h"
#include "online/containers/DataContainerValueType.h"

#include <memory>

namespace Vorn::Networking {

class LumioManager : public SharedUtility::MonoSingleton<LumioManager> {
public:
    LumioManager();
    ~LumioManager() override;

    /// The process's one query supervisor, created at first use.
    static const std::shared_ptr<LumioClientNetworkQueryOperator>& QueryOperator();

    /// Raises IsReady once catalog, title data, user data and inventory are all present.
    void CheckReady();

    DataContainerValueType<bool> IsReady;

private:
    std::unique_ptr<Lumio::Messaging::TcpClientTransport> transport_;

public:
    Lumio::Client::LumioClient Client;
    LumioAuth Auth;
    LumioUserData User;
    LumioUserInventory Inventory;
    LumioError Error;
};

} // namespace Vorn::Networking

#pragma once

// The game server's state reports and player presence messages, and the backend's combined-data push.

#include "lumio/client/QueryCallbacks.h"
#include "lumio/messaging/Listener.h"
#include "lumio/schema/GameServerMessages.h"
#include "lumio/schema/PushMessages.h"
#include "lumio/schema/SessionMessages.h"
#include "models/utility/Module.h"

#include <cstdint>
#include <string>

namespace Lumio::GameServerClient {

class LumioGameServerClient;

class Data : public Utility::Module<LumioGameServerClient> {
public:
    // Registers the CombinedDataMessage listener on the network client's dispatcher; the destructor takes
    // it out again.
    explicit Data(LumioGameServerClient& manager);
    ~Data() override;
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;

    double RequestTimeout = 10.0;
    std::int32_t MaxRetryAttempts = 0;

    // Raised for every pushed CombinedDataMessage; a listener's exception is logged.
    Messaging::ListenerList<void(const Shared::Messages::CombinedDataMessage&)> OnCombinedDataMessage;

    void UpdateState(
        Shared::Queries::GameServerState state,
        Client::ResponseCallback<Shared::Queries::OkResponse> callback = {},
        Client::RequestErrorCallback<Shared::Queries::GameServerUpdateStateRequest> errorCallback = {});

    // One-way; false when the network client refused it (not connected). No retry.
    bool SendUserConnectedMessage(const std::string& userID, const std::string& ticket);
    bool SendUserDisconnectedMessage(const std::string& userID);

private:
    void OnCombinedData(const std::int32_t& connection, const Shared::Messages::CombinedDataMessage& message);
};

} // namespace Lumio::GameServerClient

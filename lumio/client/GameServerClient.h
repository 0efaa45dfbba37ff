#pragma once

// The dedicated game server's link to the backend: the same frames, records and queries as the phone's
// client, but signed in as a game server and with server-only requests. The dedicated server's manager
// builds it over a TCP client transport, starts it on an endpoint, logs in when the connection opens and
// calls Update once per frame; every callback and event runs inside Update, on that thread.

#include "lumio/client/GameServerAuthentication.h"
#include "lumio/client/GameServerClientSettings.h"
#include "lumio/client/GameServerData.h"
#include "lumio/client/GameServerMethods.h"
#include "lumio/messaging/NetworkClient.h"
#include "models/utility/Result.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Lumio::GameServerClient {

class LumioGameServerClient {
public:
    static constexpr std::uint16_t DefaultPort = 7101;

    // Takes the network client (not null) over; builds Auth, Data and Methods in that order.
    LumioGameServerClient(LumioGameServerClientSettings settings,
                          std::unique_ptr<Messaging::NetworkClient> client);
    LumioGameServerClient(const LumioGameServerClient&) = delete;
    LumioGameServerClient& operator=(const LumioGameServerClient&) = delete;

    // "host:port"; a malformed endpoint comes back as the error, before anything is sent.
    Utility::Result<void> Start(std::string_view endpoint);
    // The port has no default here: a one-text call would be ambiguous with the endpoint form; pass
    // DefaultPort.
    void Start(const std::string& ip, std::uint16_t port);

    // The network client's pump: query time-outs, keep-alive, then received frames and connection events.
    void Update();

    const LumioGameServerClientSettings Settings;

private:
    // Declared before the members that refer to it, so that it is made first and destroyed last.
    std::unique_ptr<Messaging::NetworkClient> client_;

public:
    Messaging::NetworkClient& Client;
    GameServerClient::Authentication Auth;
    GameServerClient::Data Data;
    GameServerClient::Methods Methods;
};

} // namespace Lumio::GameServerClient

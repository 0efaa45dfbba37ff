#pragma once

// The one object through which the game uses the backend: the network client, the request settings
// shared by every request, and one module per backend service. The game's connection manager builds it
// over its transport, starts it with the backend's endpoint and calls Update once per frame; every module
// callback and event runs inside Update, on the caller's thread. The facade survives disconnections:
// Start may be called again for a new connection.

#include "lumio/client/Authentication.h"
#include "lumio/client/CloudRequest.h"
#include "lumio/client/CloudSave.h"
#include "lumio/client/Leaderboards.h"
#include "lumio/client/Matchmaker.h"
#include "lumio/client/QueryCallbacks.h"
#include "lumio/client/ShortenString.h"
#include "lumio/client/UserAccounts.h"
#include "lumio/client/UserAttribution.h"
#include "lumio/client/UserData.h"
#include "lumio/client/UserDirectMessages.h"
#include "lumio/client/UserEvents.h"
#include "lumio/client/UserFeeds.h"
#include "lumio/client/UserFriends.h"
#include "lumio/client/UserGroups.h"
#include "lumio/client/UserInventory.h"
#include "lumio/client/UserRooms.h"
#include "lumio/client/UserSessions.h"
#include "lumio/messaging/NetworkClient.h"
#include "models/utility/Result.h"
#include "models/utility/SignInHashSettings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace Lumio::Client {

class LumioClient {
public:
    // `client` must outlive the facade. `signIn` gives the sign-in proof's secret, alphabet and rolling
    // constants. Module constructors subscribe to the client and to one another, so the member order
    // below is the construction order and is binding: Auth first, Groups before Matchmaker.
    LumioClient(Messaging::NetworkClient& client, Utility::SignInHashSettings signIn);

    LumioClient(const LumioClient&) = delete;
    LumioClient& operator=(const LumioClient&) = delete;

    // Connects to "host:port" (further colon-separated pieces are ignored); a malformed endpoint is
    // refused with the error before anything is sent.
    Utility::Result<void> Start(std::string_view endpoint);
    void Start(const std::string& ip, std::uint16_t port);

    // The client's pump: query time-outs, keep-alive, then received frames and connection events.
    void Update();

    // A query with the request settings as they stand now (modules that send directly). Without an error
    // callback a failure goes to the query module's default error log.
    template <Messaging::RequestType TRequest, Messaging::ResponseType TResponse>
    bool SendRequest(TRequest request, ResponseCallback<TResponse> callback,
                     RequestErrorCallback<TRequest> errorCallback = {}) {
        return SendQuery<TRequest, TResponse>(Client.Queries(), std::move(request), std::move(callback),
                                              std::move(errorCallback), MaxRequestRetryAttempts,
                                              RequestTimeout);
    }

    // A wrapper over the client's queries with the request settings as they stand now (modules build
    // theirs in their constructors), or with a time-out of its own.
    template <class Wrapper>
    Wrapper MakeWrapper() {
        return MakeWrapper<Wrapper>(RequestTimeout);
    }
    template <class Wrapper>
    Wrapper MakeWrapper(double timeout) {
        return Wrapper(Client.Queries(), timeout, MaxRequestRetryAttempts);
    }

    Messaging::NetworkClient& Client;

    // Resends allowed for a timed-out request, and the time allowed for an answer, in seconds.
    std::int32_t MaxRequestRetryAttempts = 0;
    double RequestTimeout = 15.0;

    Modules::Authentication Auth;
    Modules::UserSessions Sessions;
    Modules::UserAccounts Accounts;
    Modules::UserData Data;
    Modules::UserInventory Inventory;
    Modules::UserAttribution Attribution;
    Modules::UserEvents Events;
    Modules::UserFriends Friends;
    Modules::UserFeeds Feed;
    Modules::CloudSave CloudSave;
    Modules::UserDirectMessages DirectMessages;
    Modules::UserGroups Groups;
    Modules::UserRooms Rooms;
    Modules::Matchmaker Matchmaker;
    Modules::ShortenString ShortenString;
    Modules::Leaderboards Leaderboards;
};

} // namespace Lumio::Client

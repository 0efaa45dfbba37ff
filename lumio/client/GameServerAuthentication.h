#pragma once

// The game server's log-in to the backend: a proof made from the deployment's secret, and the log-in
// state that the dedicated server's manager watches (it shuts the server down when the state drops).

#include "lumio/client/QueryCallbacks.h"
#include "lumio/messaging/Listener.h"
#include "lumio/schema/GameServerMessages.h"
#include "models/utility/Module.h"

#include <optional>

namespace Lumio::GameServerClient {

class LumioGameServerClient;

class Authentication : public Utility::Module<LumioGameServerClient> {
public:
    using ErrorResponse = Messaging::InternalMessages::ErrorResponse;

    // The log-in query's fixed time-out and retry count.
    static constexpr double LogInTimeout = 10.0;
    static constexpr std::int32_t LogInRetryAttempts = 0;

    // Subscribes LogOut to the network client's OnDisconnected; the destructor takes it out again.
    explicit Authentication(LumioGameServerClient& manager);
    ~Authentication() override;
    Authentication(const Authentication&) = delete;
    Authentication& operator=(const Authentication&) = delete;

    // Raised after the state changed; a listener's exception is logged, never reaches the raiser.
    Messaging::ListenerList<void()> OnLoggedIn;
    Messaging::ListenerList<void()> OnLoggedOut;
    // Raised after every successful log-in, after the caller's callback.
    Messaging::ListenerList<void(const Shared::Queries::GameServerLogInResponse&)> OnLogInResponse;

    bool IsLoggedIn() const { return m_isLoggedIn; }

    // A log-in with a fresh proof from the settings, asking for title data and catalog. The owner
    // subscribes it to the network client's OnConnected.
    void LogIn();
    // Without a request, one is made from the settings (refused locally with 401 when they hold no
    // usable secret, alphabet and rolling constants). A failure drops a logged-in state, writes
    // "Authentication error : " with the error's text and reaches `onError`.
    void LogIn(std::optional<Shared::Queries::GameServerLogInRequest> req,
               Client::ResponseCallback<Shared::Queries::GameServerLogInResponse> onLogin,
               Client::ErrorCallback onError);
    // Sends GameServerLogOutMessage when connected, then drops a logged-in state.
    void LogOut();

private:
    void SetIsLoggedIn(bool value);
    void Fail(const ErrorResponse& error, const Client::ErrorCallback& onError);

    bool m_isLoggedIn = false;
};

} // namespace Lumio::GameServerClient

/*
 * Signs a game server in to and out of the backend. LogIn sends the caller's request or builds one
 * from the client's settings; success raises the signed-in state, while a local or backend error
 * goes through Fail. State changes pass through SetIsLoggedIn, and losing the connection triggers
 * LogOut.
 */
#include "lumio/client/GameServerAuthentication.h"

#include "lumio/client/GameServerClient.h"
#include "lumio/messaging/NetworkQueries.h"
#include "models/utility/Logger.h"

#include <utility>

namespace Lumio::GameServerClient {

namespace Records = Shared::Queries;

namespace {

// The constructor and destructor both build their listener here, so adding and removing name the
// same method and object. The cast selects the LogOut that takes no arguments.
Messaging::Listener<void()> LogOutListener(Authentication* self) {
    return Messaging::Listener<void()>::Bind<static_cast<void (Authentication::*)()>(
        &Authentication::LogOut)>(self);
}

} // namespace

Authentication::Authentication(LumioGameServerClient& manager)
    : Utility::Module<LumioGameServerClient>(&manager) {
    manager.Client.OnDisconnected.Add(LogOutListener(this));
}

Authentication::~Authentication() {
    Manager()->Client.OnDisconnected.Remove(LogOutListener(this));
}

void Authentication::SetIsLoggedIn(bool value) {
    if (m_isLoggedIn == value) {
        return;
    }
    // Changed before the listeners run, so a nested call with the same value returns without
    // raising the event again.
    m_isLoggedIn = value;
    if (value) {
        OnLoggedIn.InvokeGuarded();
    } else {
        OnLoggedOut.InvokeGuarded();
    }
}

void Authentication::LogIn() {
    LogIn(std::nullopt, {}, {});
}

// A request given by the caller is sent as it is: the settings are not read and the title data and
// catalog flags are not touched. On a local failure nothing is sent and onError runs before this
// method returns.
void Authentication::LogIn(std::optional<Records::GameServerLogInRequest> req,
                           Client::ResponseCallback<Records::GameServerLogInResponse> onLogin,
                           Client::ErrorCallback onError) {
    if (!req) {
        const LumioGameServerClientSettings& settings = Manager()->Settings;
        // The deployment gives the proof's values; without them no request could pass the backend.
        if (!settings.HasAuth()) {
            Fail(ErrorResponse::Create(
                     static_cast<std::int32_t>(Messaging::InternalErrorCode::Unauthorized),
                     "The game-server log-in secret, alphabet or hash constants are not set", std::nullopt),
                 onError);
            return;
        }
        // Dereferences all three settings, so the HasAuth check has to come first.
        auto created = Records::GameServerLogInRequest::Create(*settings.AuthSecret, *settings.AuthAlphabet,
                                                               *settings.AuthRolling);
        if (!created) {
            Fail(ErrorResponse::Create(static_cast<std::int32_t>(Messaging::InternalErrorCode::Unauthorized),
                                       created.GetError().message, std::nullopt),
                 onError);
            return;
        }
        req = std::move(created).Value();
        req->getTitleData = true;
        req->getCatalog = true;
    }
    Client::SendQuery<Records::GameServerLogInRequest, Records::GameServerLogInResponse>(
        Manager()->Client.Queries(), std::move(*req),
        [this, onLogin = std::move(onLogin)](const Records::GameServerLogInResponse& answer) {
            // The state rises before onLogin runs, so OnLoggedIn listeners hear of the log-in
            // first and OnLogInResponse listeners last.
            SetIsLoggedIn(true);
            if (onLogin) {
                onLogin(answer);
            }
            OnLogInResponse.InvokeGuarded(answer);
        },
        [this, onError = std::move(onError)](const Records::GameServerLogInRequest&,
                                             const ErrorResponse& error) { Fail(error, onError); },
        LogInRetryAttempts, LogInTimeout);
}

// Shared ending of local and backend errors; the state falls first, so onError already runs signed
// out.
void Authentication::Fail(const ErrorResponse& error, const Client::ErrorCallback& onError) {
    SetIsLoggedIn(false);
    Utility::Logger::Error("Authentication error : " + error.ToString());
    if (onError) {
        onError(error);
    }
}

void Authentication::LogOut() {
    Messaging::NetworkClient& client = Manager()->Client;
    // Without a connection the message is skipped, but the local state still falls.
    if (client.Connected()) {
        client.Send(Shared::Messages::GameServerLogOutMessage());
    }
    SetIsLoggedIn(false);
}

} // namespace Lumio::GameServerClient

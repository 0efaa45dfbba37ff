#pragma once

// Signs the player in to and out of the backend and tells the other modules when the signed-in state
// changes. Every log-in request carries a fresh proof (a time-stamped key and its keyed hash) made with
// the secret and alphabet of the sign-in settings, which the backend holds too. Every loss of the
// connection signs out locally.

#include "lumio/client/QueryCallbacks.h"
#include "lumio/messaging/Listener.h"
#include "lumio/schema/InternalMessages.h"
#include "lumio/schema/SignInMessages.h"
#include "models/utility/Module.h"
#include "models/utility/Result.h"
#include "models/utility/SignInHashSettings.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <utility>

namespace Lumio::Client {
class LumioClient;
} // namespace Lumio::Client

namespace Lumio::Client::Modules {

// The five sign-in requests.
template <class T>
concept LogInRequestType =
    Messaging::RequestType<T> && std::derived_from<T, Shared::Queries::LogInRequestBase>;

class Authentication : public Utility::Module<LumioClient> {
public:
    // Subscribes LogOut to the client's disconnection.
    Authentication(LumioClient& manager, Utility::SignInHashSettings signIn);
    ~Authentication() override;
    Authentication(const Authentication&) = delete;
    Authentication& operator=(const Authentication&) = delete;

    // Signs `request` (the caller fills its own fields first) and sends it. On success: UserId, then
    // OnLoggedIn (when the state rises), then `callback`, then OnLogInResponse. On failure (the backend's
    // error, or a local 408 or 503): OnLoggedOut (when the state falls), the error line, `errorCallback`,
    // then OnLogInError. A log-in while signed in first signs out locally.
    template <LogInRequestType T>
    void LogIn(T request, ResponseCallback<Shared::Queries::LogInResponse> callback = {},
               ErrorCallback errorCallback = {}) {
        if (auto signing = BeginLogIn(request); !signing) {
            FailLogIn(Messaging::InternalMessages::ErrorResponse::Create(400, signing.GetError().message,
                                                                         std::nullopt),
                      errorCallback);
            return;
        }
        SendQuery<T, Shared::Queries::LogInResponse>(
            Queries(), std::move(request),
            [this, callback = std::move(callback)](const Shared::Queries::LogInResponse& response) {
                SucceedLogIn(response, callback);
            },
            [this, errorCallback = std::move(errorCallback)](
                const T&, const Messaging::InternalMessages::ErrorResponse& error) {
                FailLogIn(error, errorCallback);
            },
            MaxRetryAttempts(), Timeout());
    }

    // Tells the backend when still connected, then signs out locally.
    void LogOut();

    bool IsLoggedIn() const { return m_isLoggedIn; }
    // A change raises OnLoggedIn or OnLoggedOut; writing the current value does nothing.
    void SetIsLoggedIn(bool value);

    // The backend user id of the last successful log-in; kept after log-out.
    const std::string& UserId() const { return userId_; }
    // Names this client's run in every sign-in it sends, so that the backend tells a resend of this run
    // from the same query id of an earlier run or another phone: drawn once, when the client is made.
    const std::string& RunId() const { return runId_; }

    // Listeners run in the order they were added; an exception of one is logged and the others still
    // run, so a sign-in always completes its steps.
    Messaging::ListenerList<void()> OnLoggedIn;
    Messaging::ListenerList<void()> OnLoggedOut;
    // A log-in query succeeded (after OnLoggedIn and the caller's callback).
    Messaging::ListenerList<void(const Shared::Queries::LogInResponse&)> OnLogInResponse;
    Messaging::ListenerList<void(const Messaging::InternalMessages::ErrorResponse&)> OnLogInError;

private:
    // Steps before sending: the warning for a pending log-in, the local sign-out, the proof and the
    // pending mark. An error when the proof cannot be made (unusable sign-in settings).
    Utility::Result<void> BeginLogIn(Shared::Queries::LogInRequestBase& request);
    void SucceedLogIn(const Shared::Queries::LogInResponse& response,
                      const ResponseCallback<Shared::Queries::LogInResponse>& callback);
    void FailLogIn(const Messaging::InternalMessages::ErrorResponse& error,
                   const ErrorCallback& errorCallback);

    Messaging::NetworkQueries& Queries() const;
    std::int32_t MaxRetryAttempts() const;
    double Timeout() const;

    bool m_isLoggedIn = false;
    bool isRequesting = false;
    std::string userId_;
    const std::string runId_;
    const Utility::SignInHashSettings signIn_;
    Messaging::Listener<void()> logOutOnDisconnect_;
};

} // namespace Lumio::Client::Modules

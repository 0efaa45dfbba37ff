/*
 * Runs the steps around a log-in query: BeginLogIn prepares and signs the request, then
 * SucceedLogIn or FailLogIn finishes it. These and LogOut change the signed-in state through
 * SetIsLoggedIn, which raises an event only when the value differs. isRequesting covers the span
 * from preparing to finishing, and a lost connection reaches LogOut through the listener added in
 * the constructor.
 */
#include "lumio/client/Authentication.h"

#include "lumio/client/LumioClient.h"
#include "lumio/messaging/NetworkClient.h"
#include "lumio/schema/PushMessages.h"
#include "models/utility/Logger.h"

#include <cstdint>
#include <random>
#include <string>

namespace Lumio::Client::Modules {

using Messaging::InternalMessages::ErrorResponse;
using Shared::Queries::LogInResponse;

namespace {

// 16 hexadecimal digits from the system's entropy: two runs on one account must not share one.
std::string NewRunId() {
    std::random_device entropy;
    std::uint64_t value = (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string id(16, '0');
    // Takes the lowest four bits first, so a value ending in hex 1f gives an id that starts with
    // f1.
    for (char& digit : id) {
        digit = kDigits[value & 0xF];
        value >>= 4;
    }
    return id;
}

} // namespace

Authentication::Authentication(LumioClient& manager, Utility::SignInHashSettings signIn)
    : Utility::Module<LumioClient>(&manager), runId_(NewRunId()), signIn_(std::move(signIn)),
      logOutOnDisconnect_(Messaging::Listener<void()>::Bind<&Authentication::LogOut>(this)) {
    manager.Client.OnDisconnected.Add(logOutOnDisconnect_);
}

// The client must still exist here, because the listener is removed through it.
Authentication::~Authentication() {
    Manager()->Client.OnDisconnected.Remove(logOutOnDisconnect_);
}

void Authentication::LogOut() {
    auto& client = Manager()->Client;
    if (client.Connected()) {
        client.Send(Shared::Messages::LogOutMessage{});
    }
    SetIsLoggedIn(false);
}

void Authentication::SetIsLoggedIn(bool value) {
    if (m_isLoggedIn == value) {
        return;
    }
    // Set before the listeners run, so one that reads IsLoggedIn sees the new value, and one that
    // sets the same value again returns at once.
    m_isLoggedIn = value;
    if (value) {
        OnLoggedIn.InvokeGuarded();
    } else {
        OnLoggedOut.InvokeGuarded();
    }
}

Utility::Result<void> Authentication::BeginLogIn(Shared::Queries::LogInRequestBase& request) {
    if (isRequesting) {
        Utility::Logger::Warning("Warning: There is an already ongoing login request");
    }
    SetIsLoggedIn(false);
    request.runId = runId_;
    auto signing = request.GenerateHash(signIn_.secret, signIn_.alphabet, signIn_.rolling);
    // Marked even when signing failed: LogIn then calls FailLogIn, which clears it.
    isRequesting = true;
    return signing;
}

void Authentication::SucceedLogIn(const LogInResponse& response,
                                  const ResponseCallback<LogInResponse>& callback) {
    // Stored before OnLoggedIn is raised so that its listeners read the new id; a response without
    // an id leaves it empty.
    userId_ = response.userId.value_or(std::string());
    SetIsLoggedIn(true);
    // Cleared before the callback, so a log-in started from there does not log the pending
    // warning.
    isRequesting = false;
    if (callback) {
        callback(response);
    }
    OnLogInResponse.InvokeGuarded(response);
}

void Authentication::FailLogIn(const ErrorResponse& error, const ErrorCallback& errorCallback) {
    SetIsLoggedIn(false);
    isRequesting = false;
    Utility::Logger::Error("Authentication error : " + error.ToString());
    if (errorCallback) {
        errorCallback(error);
    }
    OnLogInError.InvokeGuarded(error);
}

Messaging::NetworkQueries& Authentication::Queries() const {
    return Manager()->Client.Queries();
}

std::int32_t Authentication::MaxRetryAttempts() const {
    return Manager()->MaxRequestRetryAttempts;
}

double Authentication::Timeout() const {
    return Manager()->RequestTimeout;
}

} // namespace Lumio::Client::Modules

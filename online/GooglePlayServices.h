#pragma once
// The Play Games sign-in as the log-in dialog and the account links use it. A sign-out here is only
// remembered: the service keeps its player, and the wrapper reports "not authenticated" until the next
// Authenticate. Main thread only.

#include "engine/core/Delegate.h"
#include "services/PlayGamesSignIn.h"

#include <memory>
#include <string>

namespace Vorn::Networking {

class GooglePlayServices {
public:
    GooglePlayServices() = delete;

    static constexpr const char* SignInFailedText = "Unable to sign in with GooglePlayServices";

    /// The service behind the wrapper; without one nobody is signed in and Authenticate fails.
    static void SetService(std::shared_ptr<Services::PlayGamesSignIn> service);

    static bool IsAuthenticated();
    static std::string PlayGamesId();
    static std::string DisplayName();
    /// Completes with (success, error text); the error text is empty on success.
    static void Authenticate(Engine::Action<bool, std::string> callback);
    static void LogOut() { HasLoggedOut = true; }

    static inline bool HasLoggedOut = false;
};

} // namespace Vorn::Networking

/*
 * Lays a local signed-out flag over the installed Play Games service. Authenticate clears the flag
 * and completes at once if the service still has its player; otherwise it runs the service's own
 * sign-in and passes the outcome on through Complete.
 */
#include "online/GooglePlayServices.h"

#include "engine/core/Log.h"

#include <exception>
#include <utility>

namespace Vorn::Networking {

namespace {

std::shared_ptr<Services::PlayGamesSignIn>& Service() {
    static std::shared_ptr<Services::PlayGamesSignIn> service;
    return service;
}

void Complete(const Engine::Action<bool, std::string>& callback, bool success, const std::string& error) {
    if (callback) {
        Engine::Debug::Guarded([&] { callback(success, error); });
    }
}

} // namespace

void GooglePlayServices::SetService(std::shared_ptr<Services::PlayGamesSignIn> service) {
    Service() = std::move(service);
}

bool GooglePlayServices::IsAuthenticated() {
    return !HasLoggedOut && Service() && Service()->IsAuthenticated();
}

// Does not look at HasLoggedOut, so after LogOut it still gives the service's player.
std::string GooglePlayServices::PlayGamesId() {
    return Service() ? Service()->PlayerId() : std::string();
}

std::string GooglePlayServices::DisplayName() {
    return Service() ? Service()->DisplayName() : std::string();
}

void GooglePlayServices::Authenticate(Engine::Action<bool, std::string> callback) {
    if (HasLoggedOut) {
        // Cleared before the service is asked, so even a failed sign-in ends the remembered
        // sign-out.
        HasLoggedOut = false;
        if (Service() && Service()->IsAuthenticated()) {
            Complete(callback, true, {});
            return;
        }
    }
    // The local copy keeps this service alive through the call, even if SetService replaces it
    // meanwhile.
    const auto service = Service();
    if (!service) {
        Complete(callback, false, SignInFailedText);
        return;
    }
    try {
        service->Authenticate(
            Engine::Action<Services::SignInStatus>([callback](Services::SignInStatus status) {
                const bool success = status == Services::SignInStatus::Success;
                Complete(callback, success, success ? std::string() : std::string(SignInFailedText));
            }));
    } catch (const std::exception& error) {
        Engine::Debug::LogException(std::current_exception());
        Complete(callback, false, error.what());
    }
}

} // namespace Vorn::Networking

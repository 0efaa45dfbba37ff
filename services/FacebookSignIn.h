#pragma once
// The Facebook sign-in as the game uses it: initialise once, report the app's activation, sign in with read
// permissions, then read whether a user is signed in, the access token's text and the user id. Completions
// run on the main thread. Main thread only.

#include "engine/core/Delegate.h"

#include <string>
#include <vector>

namespace Services {

class FacebookSignIn {
public:
    virtual ~FacebookSignIn() = default;

    virtual void Init(Engine::Action<> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    /// Completes with whether a user is signed in afterwards.
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          Engine::Action<bool> onCompleted) = 0;
    virtual bool IsLoggedIn() const = 0;
    /// The current access token's text; empty when nobody is signed in.
    virtual std::string AccessTokenText() const = 0;
    /// The signed-in user's id; empty when nobody is signed in.
    virtual std::string UserId() const = 0;
    virtual void LogOut() = 0;
};

} // namespace Services

#pragma once
// The Play Games sign-in as the game uses it: an authenticate call that completes with a status, then the
// signed-in player's id and name. Completions run on the main thread. Main thread only.

#include "engine/core/Delegate.h"

#include <string>

namespace Services {

enum class SignInStatus {
    Success,
    InternalError,
    Cancelled,
};

class PlayGamesSignIn {
public:
    virtual ~PlayGamesSignIn() = default;

    virtual void Authenticate(Engine::Action<SignInStatus> onCompleted) = 0;
    virtual bool IsAuthenticated() const = 0;
    /// Empty when no player is signed in.
    virtual std::string PlayerId() const = 0;
    virtual std::string DisplayName() const = 0;
};

} // namespace Services

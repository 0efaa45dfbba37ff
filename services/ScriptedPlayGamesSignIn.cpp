/*
 * Ends an authentication with the scripted status, which goes back to Success before the
 * completion runs, so a script covers one attempt and the completion can set the next.
 */
#include "services/ScriptedPlayGamesSignIn.h"

#include <utility>

namespace Services {

void ScriptedPlayGamesSignIn::Authenticate(Engine::Action<SignInStatus> onCompleted) {
    const SignInStatus status = std::exchange(nextStatus_, SignInStatus::Success);
    // A failed attempt changes nothing.
    authenticated_ = authenticated_ || status == SignInStatus::Success;
    if (onCompleted) {
        onCompleted(status);
    }
}

} // namespace Services

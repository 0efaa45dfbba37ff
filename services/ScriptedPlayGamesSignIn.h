#pragma once
// A Play Games sign-in for local runs and tests: authenticates as the configured stand-in player, whom the
// stand-in backend accepts, or ends the next authentication with the scripted status. Completions run at
// once, inside the call.

#include "services/PlayGamesSignIn.h"
#include "services/StandInAccounts.h"

#include <utility>

namespace Services {

class ScriptedPlayGamesSignIn final : public PlayGamesSignIn {
public:
    explicit ScriptedPlayGamesSignIn(PlayGamesStandInAccount account) : account_(std::move(account)) {}

    /// The status the next authentication ends with (Success until scripted otherwise).
    void ScriptNextStatus(SignInStatus status) { nextStatus_ = status; }

    void Authenticate(Engine::Action<SignInStatus> onCompleted) override;
    bool IsAuthenticated() const override { return authenticated_; }
    std::string PlayerId() const override { return authenticated_ ? account_.playerId : std::string(); }
    std::string DisplayName() const override {
        return authenticated_ ? account_.displayName : std::string();
    }

private:
    PlayGamesStandInAccount account_;
    SignInStatus nextStatus_ = SignInStatus::Success;
    bool authenticated_ = false;
};

} // namespace Services

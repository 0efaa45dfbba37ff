#pragma once
// A Facebook sign-in for local runs and tests: signs in as the configured stand-in account, whose token the
// stand-in backend accepts, or, when scripted so, ends the next sign-in without a user (as a player who
// cancels). Completions run at once, inside the call.

#include "services/FacebookSignIn.h"
#include "services/StandInAccounts.h"

#include <utility>

namespace Services {

class ScriptedFacebookSignIn final : public FacebookSignIn {
public:
    explicit ScriptedFacebookSignIn(FacebookStandInAccount account) : account_(std::move(account)) {}

    /// Whether the next sign-in ends with the user signed in (true until scripted otherwise).
    void ScriptNextLogIn(bool signsIn) { nextSignsIn_ = signsIn; }
    bool IsActivated() const { return activated_; }
    /// The permissions of the last sign-in that signed the user in.
    const std::vector<std::string>& GrantedPermissions() const { return granted_; }

    void Init(Engine::Action<> onInitialized) override;
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  Engine::Action<bool> onCompleted) override;
    bool IsLoggedIn() const override { return loggedIn_; }
    std::string AccessTokenText() const override { return loggedIn_ ? account_.accessToken : std::string(); }
    std::string UserId() const override { return loggedIn_ ? account_.userId : std::string(); }
    void LogOut() override;

private:
    FacebookStandInAccount account_;
    bool nextSignsIn_ = true;
    bool initialized_ = false;
    bool activated_ = false;
    bool loggedIn_ = false;
    std::vector<std::string> granted_;
};

} // namespace Services

/*
 * Keeps the flags and permissions that the sign-in's getters report. Init has to come first: until
 * then ActivateApp and a sign-in change neither the activation nor the login and log an error
 * instead.
 */
#include "services/ScriptedFacebookSignIn.h"

#include "engine/core/Log.h"

namespace Services {

void ScriptedFacebookSignIn::Init(Engine::Action<> onInitialized) {
    initialized_ = true;
    if (onInitialized) {
        onInitialized();
    }
}

void ScriptedFacebookSignIn::ActivateApp() {
    if (!initialized_) {
        Engine::Debug::LogError("Facebook: ActivateApp before Init");
        return;
    }
    activated_ = true;
}

void ScriptedFacebookSignIn::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                      Engine::Action<bool> onCompleted) {
    if (!initialized_) {
        Engine::Debug::LogError("Facebook: sign-in before Init");
    } else if (nextSignsIn_) {
        loggedIn_ = true;
        granted_ = permissions;
    }
    // A script covers one attempt, and an attempt made before Init uses it up too. Setting it back
    // ahead of the callback lets the callback script the next one.
    nextSignsIn_ = true;
    if (onCompleted) {
        onCompleted(loggedIn_);
    }
}

void ScriptedFacebookSignIn::LogOut() {
    loggedIn_ = false;
    granted_.clear();
}

} // namespace Services

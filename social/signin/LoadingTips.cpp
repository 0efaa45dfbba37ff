/*
 * Turns the sign-in state into a text on the loading window. Start shows the connecting tip and
 * listens to Auth.State; OnAuthStateUpdated then replaces the tip, hides it or leaves it.
 * shownTip_ holds the last key and decides whether a later state may clear the line.
 */
#include "social/signin/LoadingTips.h"

#include "online/LumioManager.h"

namespace Vorn::Game::Social {

using Networking::LumioAuth;
using Networking::LumioManager;

LoadingTips& LoadingTips::operator=(const LoadingTips& other) {
    Engine::Behaviour::operator=(other);
    loadingWindow = other.loadingWindow;
    return *this;
}

const Engine::FieldTable& LoadingTips::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("loadingWindow", &LoadingTips::loadingWindow);
    return table;
}

void LoadingTips::Start() {
    ShowTip(ConnectingToServerKey);
    if (LumioManager* manager = LumioManager::HasInstanceCheck() ? LumioManager::Inst() : nullptr) {
        onState_ = Engine::Action<const LumioAuth::AuthState&>::Bind<&LoadingTips::OnAuthStateUpdated>(this);
        manager->Auth.State.AddListener(onState_, Networking::ShouldRaise::IfNonDefaultValue);
        listening_ = true;
    }
}

void LoadingTips::OnDestroy() {
    if (!listening_) {
        return;
    }
    listening_ = false;
    if (LumioManager* manager = LumioManager::HasInstanceCheck() ? LumioManager::Inst() : nullptr) {
        manager->Auth.State.RemoveListener(onState_);
    }
}

void LoadingTips::OnAuthStateUpdated(const LumioAuth::AuthState& state) {
    switch (state) {
    case LumioAuth::AuthState::FetchingEndpoints:
    case LumioAuth::AuthState::Connecting:
        ShowTip(ConnectingToServerKey);
        break;
    case LumioAuth::AuthState::Authenticating:
        ShowTip(LoadingKey);
        break;
    // After Connecting, shownTip_ is the connecting key, so another state clears the line; after
    // Authenticating it is the loading key and stays.
    default:
        // A shown "Loading..." stays until the next scene takes the window over.
        if (shownTip_ == ConnectingToServerKey) {
            HideTips();
        }
        break;
    }
    // Must follow the switch to have the last word: Authenticating during a reconnect first sets
    // the loading tip, then this puts the connecting tip back.
    if (LumioManager* manager = LumioManager::Inst(); manager != nullptr && manager->Auth.IsReconnecting()) {
        ShowTip(ConnectingToServerKey);
    }
}

void LoadingTips::ShowTip(const std::string& key) {
    // Recorded even without a window, because OnAuthStateUpdated compares against it.
    shownTip_ = key;
    if (loadingWindow) {
        loadingWindow->ShowTip(key);
    }
}

void LoadingTips::HideTips() {
    shownTip_.clear();
    if (loadingWindow) {
        loadingWindow->HideTips();
    }
}

} // namespace Vorn::Game::Social

/*
 * Ties the shared link button to Facebook: the account's facebookId gives the state, and clicks
 * end in calls to the manager's Auth. From Awake to OnDestroy a listener on the link event passes
 * its flag to UpdateButton, so the look follows a link change without a new enable.
 */
#include "social/signin/ConnectFacebookButton.h"

#include "foundation/core/GameEvents.h"
#include "online/LumioManager.h"

namespace Vorn::Game::Social {

bool ConnectFacebookButton::IsConnected() const {
    Networking::LumioManager* manager = Networking::LumioManager::Inst();
    return manager != nullptr && manager->User.Account.Value &&
           !manager->User.Account.Value->facebookId.empty();
}

void ConnectFacebookButton::Connect() {
    if (Networking::LumioManager* manager = Networking::LumioManager::Inst()) {
        manager->Auth.LinkFacebook(false);
    }
}

void ConnectFacebookButton::Disconnect() {
    if (Networking::LumioManager* manager = Networking::LumioManager::Inst()) {
        manager->Auth.UnlinkFacebook();
    }
}

void ConnectFacebookButton::Awake() {
    ConnectAccountButtonBase::Awake();
    onLink_ = Engine::Action<bool>::Bind<&ConnectAccountButtonBase::UpdateButton>(this);
    GameEvents::OnFacebookLink.Add(onLink_);
    subscribed_ = true;
}

void ConnectFacebookButton::OnDestroy() {
    // Remove gets the same onLink_ that Awake added; the flag skips this when Awake never ran.
    if (subscribed_) {
        GameEvents::OnFacebookLink.Remove(onLink_);
        subscribed_ = false;
    }
    ConnectAccountButtonBase::OnDestroy();
}

} // namespace Vorn::Game::Social

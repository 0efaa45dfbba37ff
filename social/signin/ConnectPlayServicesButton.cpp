/*
 * Ties the shared link button to Play Games: the account's playGamesId gives the state and the
 * manager's Auth links and unlinks. The link listener is added at scene awake and removed on
 * destroy.
 */
#include "social/signin/ConnectPlayServicesButton.h"

#include "foundation/core/GameEvents.h"
#include "online/LumioManager.h"

namespace Vorn::Game::Social {

bool ConnectPlayServicesButton::IsConnected() const {
    Networking::LumioManager* manager = Networking::LumioManager::Inst();
    return manager != nullptr && manager->User.Account.Value &&
           !manager->User.Account.Value->playGamesId.empty();
}

void ConnectPlayServicesButton::Connect() {
    if (Networking::LumioManager* manager = Networking::LumioManager::Inst()) {
        manager->Auth.LinkPlayServices(false);
    }
}

void ConnectPlayServicesButton::Disconnect() {
    if (Networking::LumioManager* manager = Networking::LumioManager::Inst()) {
        manager->Auth.UnlinkPlayServices();
    }
}

void ConnectPlayServicesButton::OnSceneAwake() {
    // Comes before the subscription check, so a repeated scene awake still turns the object on.
    gameObject()->SetActive(true);
    // A second call must not add the listener again, since OnDestroy removes it once.
    if (subscribed_) {
        return;
    }
    onLink_ = Engine::Action<bool>::Bind<&ConnectAccountButtonBase::UpdateButton>(this);
    GameEvents::OnPlayServicesLink.Add(onLink_);
    subscribed_ = true;
}

void ConnectPlayServicesButton::OnDestroy() {
    if (subscribed_) {
        GameEvents::OnPlayServicesLink.Remove(onLink_);
        subscribed_ = false;
    }
    ConnectAccountButtonBase::OnDestroy();
}

} // namespace Vorn::Game::Social

/*
 * Supplies the Game Center state check and Auth calls that the base button requires, but at scene
 * awake takes its texts out of localization and destroys its own object.
 */
#include "social/signin/ConnectGameCenterButton.h"

#include "engine/core/GameObject.h"
#include "online/LumioManager.h"
#include "ui/localization/LocalizedScene.h"

namespace Vorn::Game::Social {

bool ConnectGameCenterButton::IsConnected() const {
    Networking::LumioManager* manager = Networking::LumioManager::Inst();
    // A missing manager, a missing account and an empty id all count as not linked; the order
    // keeps each pointer from being read before it is checked.
    return manager != nullptr && manager->User.Account.Value &&
           !manager->User.Account.Value->gameCenterId.empty();
}

void ConnectGameCenterButton::Connect() {
    if (Networking::LumioManager* manager = Networking::LumioManager::Inst()) {
        manager->Auth.LinkGameCenter(false);
    }
}

void ConnectGameCenterButton::Disconnect() {
    if (Networking::LumioManager* manager = Networking::LumioManager::Inst()) {
        manager->Auth.UnlinkGameCenter();
    }
}

void ConnectGameCenterButton::OnSceneAwake() {
    if (UI::LocalizedScene* localization = UI::LocalizedScene::Instance()) {
        // The texts leave localization before the destroy, while they can still be found through
        // this object.
        for (UI::LocalizedText* text : gameObject()->GetComponentsInChildren<UI::LocalizedText>(true)) {
            localization->Unregister(text);
        }
    }
    Engine::Object::Destroy(gameObject());
}

void ConnectGameCenterButton::OnDestroy() {
    // Never subscribed to the Game Center link event on this platform: nothing to remove.
    ConnectAccountButtonBase::OnDestroy();
}

} // namespace Vorn::Game::Social

/*
 * Adds to the base button the Play Games account check, the two Auth calls and a scene awake step
 * that turns the object on and starts listening for link changes.
 */
#pragma once
// The Play Games link button: linked when the account has a playGamesId.

#include "social/signin/ConnectAccountButtonBase.h"

namespace Vorn::Game::Social {

class ConnectPlayServicesButton : public ConnectAccountButtonBase {
    ENGINE_TYPE("Vorn.Game.Social.ConnectPlayServicesButton")
public:
    ConnectPlayServicesButton() = default;
    ConnectPlayServicesButton& operator=(const ConnectPlayServicesButton& other) = default;

    bool IsConnected() const override;
    void Connect() override;
    void Disconnect() override;
    void OnSceneAwake() override;
    static const Engine::FieldTable& DesignerFields() { return ConnectAccountButtonBase::DesignerFields(); }

protected:
    void OnDestroy() override;

private:
    Engine::Action<bool> onLink_;
    // Lets a repeated scene awake skip the subscription and tells OnDestroy whether there is a
    // listener to remove.
    bool subscribed_ = false;
};

} // namespace Vorn::Game::Social

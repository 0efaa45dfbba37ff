#pragma once
// The Game Center link button: there is no Game Center on this platform, so it removes itself at scene
// awake (linked would mean the account has a gameCenterId).

#include "social/signin/ConnectAccountButtonBase.h"

namespace Vorn::Game::Social {

class ConnectGameCenterButton : public ConnectAccountButtonBase {
    ENGINE_TYPE("Vorn.Game.Social.ConnectGameCenterButton")
public:
    ConnectGameCenterButton() = default;
    ConnectGameCenterButton& operator=(const ConnectGameCenterButton& other) = default;

    bool IsConnected() const override;
    void Connect() override;
    void Disconnect() override;
    /// Removes the button: there is no Game Center on this platform.
    void OnSceneAwake() override;
    static const Engine::FieldTable& DesignerFields() { return ConnectAccountButtonBase::DesignerFields(); }

protected:
    void OnDestroy() override;
};

} // namespace Vorn::Game::Social

/*
 * Adds to the base button the Facebook account check, the two Auth calls and a link listener held
 * from Awake to OnDestroy.
 */
#pragma once
// The Facebook link button: linked when the account has a facebookId.

#include "social/signin/ConnectAccountButtonBase.h"

namespace Vorn::Game::Social {

class ConnectFacebookButton : public ConnectAccountButtonBase {
    ENGINE_TYPE("Vorn.Game.Social.ConnectFacebookButton")
public:
    ConnectFacebookButton() = default;
    ConnectFacebookButton& operator=(const ConnectFacebookButton& other) = default;

    bool IsConnected() const override;
    void Connect() override;
    void Disconnect() override;

    // There are no designer fields of its own, so the base table serves.
    static const Engine::FieldTable& DesignerFields() { return ConnectAccountButtonBase::DesignerFields(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Action<bool> onLink_;
    // True from adding onLink_ until its removal.
    bool subscribed_ = false;
};

} // namespace Vorn::Game::Social

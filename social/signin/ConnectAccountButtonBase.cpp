/*
 * Gives a link button its look and its click handling. A subclass supplies IsConnected, Connect
 * and Disconnect, and UpdateButton turns the linked flag into a sprite, a text key and group
 * alphas. The look is refreshed on enable and when a subclass's link event calls UpdateButton. A
 * click asks IsConnected again and does not rely on what is drawn.
 */
#include "social/signin/ConnectAccountButtonBase.h"

#include "ui/UIPopup.h"
#include "ui/localization/LoKeys.h"

namespace Vorn::Game::Social {

ConnectAccountButtonBase& ConnectAccountButtonBase::operator=(const ConnectAccountButtonBase& other) {
    // The parent copies its own part first. A field added to this class must also be added below,
    // because this operator copies only what it names.
    UI::UIButton::operator=(other);
    stateImage = other.stateImage;
    connectionText = other.connectionText;
    enableOnConnected = other.enableOnConnected;
    enableOnDisconnected = other.enableOnDisconnected;
    connectedState = other.connectedState;
    disconnectedState = other.disconnectedState;
    connectedKey = other.connectedKey;
    disconnectedKey = other.disconnectedKey;
    disconnectPopUpConfirmation = other.disconnectPopUpConfirmation;
    triggerConnection = other.triggerConnection;
    triggerDisconnection = other.triggerDisconnection;
    return *this;
}

const Engine::FieldTable& ConnectAccountButtonBase::DesignerFields() {
    // Built on the first call and shared afterwards; the pointer to the parent's table links in
    // the UIButton fields.
    static const auto table =
        Engine::FieldTable(&UI::UIButton::DesignerFields())
            .Field("stateImage", &ConnectAccountButtonBase::stateImage)
            .Field("connectionText", &ConnectAccountButtonBase::connectionText)
            .Field("enableOnConnected", &ConnectAccountButtonBase::enableOnConnected)
            .Field("enableOnDisconnected", &ConnectAccountButtonBase::enableOnDisconnected)
            .Field("connectedKey", &ConnectAccountButtonBase::connectedKey)
            .Field("disconnectedKey", &ConnectAccountButtonBase::disconnectedKey)
            .Field("disconnectPopUpConfirmation", &ConnectAccountButtonBase::disconnectPopUpConfirmation)
            .Field("triggerConnection", &ConnectAccountButtonBase::triggerConnection)
            .Field("triggerDisconnection", &ConnectAccountButtonBase::triggerDisconnection);
    return table;
}

void ConnectAccountButtonBase::Start() {
    UI::UIButton::Start();
    onClickEvent.Add(Engine::Action<>::Bind<&ConnectAccountButtonBase::OnClick>(this));
}

void ConnectAccountButtonBase::OnEnable() {
    UI::UIButton::OnEnable();
    // Reads the state on each enable, so a link made or removed while the button was off shows
    // when it returns.
    UpdateButton(IsConnected());
}

void ConnectAccountButtonBase::UpdateButton(bool isConnected) {
    if (stateImage) {
        stateImage->SetSprite(isConnected ? connectedState : disconnectedState);
    }
    if (connectionText) {
        connectionText->SetKey(isConnected ? connectedKey : disconnectedKey);
    }
    for (const auto& group : enableOnConnected) {
        if (group) {
            // Groups are hidden by alpha and their objects stay active. Linked gives 1 here and 0
            // in the other list.
            group->SetAlpha(isConnected ? 1.0f : 0.0f);
        }
    }
    for (const auto& group : enableOnDisconnected) {
        if (group) {
            group->SetAlpha(isConnected ? 0.0f : 1.0f);
        }
    }
}

void ConnectAccountButtonBase::OnClick() {
    if (IsConnected()) {
        if (!triggerDisconnection) {
            // Linked, but unlinking is not offered: the click ends here and must not reach
            // Connect.
            return;
        }
        // Without a main popup the question cannot be asked, so nothing is unlinked.
        if (UI::UIPopup* popup = UI::UIPopup::Main()) {
            popup->Clear()
                .AddText(disconnectPopUpConfirmation)
                .AddButton(UI::LoKeys::Cancel, {}, UI::ButtonStyle::Default, true)
                .AddButton(UI::LoKeys::Yes,
                           Engine::Action<>::Bind<&ConnectAccountButtonBase::Disconnect>(this),
                           UI::ButtonStyle::Default, true)
                .Open();
        }
        return;
    }
    if (triggerConnection) {
        Connect();
    }
}

} // namespace Vorn::Game::Social

/*
 * Copies the player id to the clipboard when the button is clicked and confirms it in the toast.
 */
#include "menu/UICopyPlayerIdButton.h"

#include "engine/core/Application.h"
#include "foundation/storage/LocalData.h"
#include "ui/UIPopup.h"

namespace Vorn::Game::Menu {

UICopyPlayerIdButton& UICopyPlayerIdButton::operator=(const UICopyPlayerIdButton& other) {
    UIButton::operator=(other);
    return *this;
}

void UICopyPlayerIdButton::Awake() {
    // The base button's own Awake runs before the handler is added.
    UIButton::Awake();
    onClickEvent.Add(Engine::Action<>::Bind<&UICopyPlayerIdButton::CopyPlayerId>(this));
}

void UICopyPlayerIdButton::CopyPlayerId() {
    const std::string playerId = LocalData::PlayerID();
    if (playerId.empty()) {
        return;
    }
    Engine::Application::SetClipboard(playerId);
    // The confirmation is optional: without a toast popup the id is still copied.
    if (UI::UIPopup* toast = UI::UIPopup::Toast()) {
        toast->Clear().SetTitle(CopiedKey).Open();
    }
}

} // namespace Vorn::Game::Menu

#pragma once
// The settings screen's copy button: puts the player's id on the clipboard and says so in the toast popup.
// Before sign-in there is no id and a press does nothing.

#include "ui/UIButton.h"

namespace Vorn::Game::Menu {

class UICopyPlayerIdButton : public Vorn::UI::UIButton {
    ENGINE_TYPE("Vorn.Game.Menu.UICopyPlayerIdButton")
public:
    /// The toast's title once the id is copied.
    static constexpr const char* CopiedKey = "Player ID copied to the clipboard";

    UICopyPlayerIdButton() = default;
    UICopyPlayerIdButton& operator=(const UICopyPlayerIdButton& other);

    void CopyPlayerId();

protected:
    void Awake() override;
};

} // namespace Vorn::Game::Menu

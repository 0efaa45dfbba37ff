/*
 * Adds two designer-assigned buttons to the profile row; the row only holds them, and
 * FriendInviteList::Create gives them their click handlers.
 */
#pragma once
// A friend-request row: the sender's profile with accept and reject.

#include "social/friends/PlayerProfileVisualizer.h"
#include "ui/UIButton.h"

namespace Vorn::Game::Menu {

class FriendInviteVisualizer : public PlayerProfileVisualizer {
    ENGINE_TYPE("Vorn.Game.Menu.FriendInviteVisualizer")
public:
    Engine::Ref<UI::UIButton> acceptButton;
    Engine::Ref<UI::UIButton> rejectButton;

    FriendInviteVisualizer() = default;
    // Copies the base part and the button references by hand, so a new field has to be added here
    // and in DesignerFields.
    FriendInviteVisualizer& operator=(const FriendInviteVisualizer& other) {
        PlayerProfileVisualizer::operator=(other);
        acceptButton = other.acceptButton;
        rejectButton = other.rejectButton;
        return *this;
    }

    // Built once on first use and chained to the base table, which keeps the inherited fields
    // listed too.
    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable(&PlayerProfileVisualizer::DesignerFields())
                                      .Field("acceptButton", &FriendInviteVisualizer::acceptButton)
                                      .Field("rejectButton", &FriendInviteVisualizer::rejectButton);
        return table;
    }
};

} // namespace Vorn::Game::Menu

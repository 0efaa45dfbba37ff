/*
 * Turns a friend's presence message into the row's status line, action label and button state.
 * SetStatus stores the message, asks Capacity for the group's limit, and uses that one number both
 * for the button's test and for the figures in the text, so the two cannot disagree. Each widget
 * is optional and tested before use, so a row wired with only some of them still updates the rest.
 */
#include "social/team/PotentialTeammateVisualizer.h"

#include "social/friends/SocialText.h"
#include "ui/localization/Localization.h"

namespace Vorn::Game::Menu {

using Lumio::Custom::GameState;
using Lumio::Custom::GroupState;

// status_ is not copied, so the target keeps the presence it had until SetStatus is called on it.
PotentialTeammateVisualizer&
PotentialTeammateVisualizer::operator=(const PotentialTeammateVisualizer& other) {
    FriendProfileVisualizer::operator=(other);
    statusText = other.statusText;
    inviteActionText = other.inviteActionText;
    inviteActionButton = other.inviteActionButton;
    return *this;
}

const Engine::FieldTable& PotentialTeammateVisualizer::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&FriendProfileVisualizer::DesignerFields())
            .Field("statusText", &PotentialTeammateVisualizer::statusText)
            .Field("inviteActionText", &PotentialTeammateVisualizer::inviteActionText)
            .Field("inviteActionButton", &PotentialTeammateVisualizer::inviteActionButton);
    return table;
}

int PotentialTeammateVisualizer::Capacity(const Lumio::Custom::PlayerStatusMessage& status) {
    // Zero counts as not stated. A team of 2 with a maximum of 0 gets 3 and reads (2/3), with a
    // place free; at 3 members it reads (3/3) and the button is off.
    if (status.maxGroupMemberCount != 0) {
        return status.maxGroupMemberCount;
    }
    return status.groupState == GroupState::InRoom ? 6 : 3;
}

void PotentialTeammateVisualizer::SetStatus(const std::optional<Lumio::Custom::PlayerStatusMessage>& status) {
    status_ = status;
    if (!status) {
        if (statusText) {
            statusText->SetKey(std::string());
            statusText->SetTextValue(std::string());
        }
        return;
    }
    if (inviteActionText) {
        inviteActionText->SetTextValue(
            SocialText::Tr((status->groupState == GroupState::Idle ? Invite : Join)));
    }
    const int capacity = Capacity(*status);
    if (inviteActionButton) {
        inviteActionButton->SetInteractable(status->gameState == GameState::InMenu && !status->doNotDisturb &&
                                            status->groupMemberCount < capacity);
    }
    if (!statusText) {
        return;
    }
    const auto group = [&](const char* what) {
        return SocialText::Format("{0} ({1}/{2})",
                                  {UI::Localization::Translate(what),
                                   std::to_string(status->groupMemberCount), std::to_string(capacity)});
    };
    // The first match wins, so activity hides the group: a friend in a room who is matchmaking
    // shows as matching, with no member count.
    std::string text;
    if (status->gameState == GameState::Brawling) {
        text = SocialText::Tr(Brawling);
    } else if (status->gameState == GameState::Matchmaking) {
        text = SocialText::Tr(Matching);
    } else if (status->doNotDisturb) {
        text = SocialText::Tr(DoNotDisturb);
    } else if (status->groupState == GroupState::InRoom) {
        text = group("in a room");
    } else if (status->groupState == GroupState::InTeam) {
        text = group("in a team");
    } else {
        text = SocialText::Tr(InMenus);
    }
    statusText->SetTextValue(text);
}

} // namespace Vorn::Game::Menu

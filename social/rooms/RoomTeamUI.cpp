/*
 * Shows a team's label and background colour. SetTeamIndex and Clear both write to the same two
 * widgets, skip whichever is missing, and return the object so that calls can be chained.
 */
#include "social/rooms/RoomTeamUI.h"

#include "social/friends/SocialText.h"
#include "ui/localization/Localization.h"

#include <string>

namespace Vorn::Game::Social {

RoomTeamUI& RoomTeamUI::operator=(const RoomTeamUI& other) {
    Engine::Behaviour::operator=(other);
    rectTrans = other.rectTrans;
    teamBg = other.teamBg;
    teamText = other.teamText;
    teamColors = other.teamColors;
    return *this;
}

const Engine::FieldTable& RoomTeamUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("rectTrans", &RoomTeamUI::rectTrans)
                                  .Field("teamBg", &RoomTeamUI::teamBg)
                                  .Field("teamText", &RoomTeamUI::teamText)
                                  .Field("teamColors", &RoomTeamUI::teamColors);
    return table;
}

RoomTeamUI& RoomTeamUI::SetTeamIndex(int index) {
    teamIndex_ = index;
    if (teamText) {
        // Indexes start at 0 and labels at 1, so index 0 reads "Team 1". Translation comes before
        // formatting, so a language can place the number where it likes.
        teamText->SetTextValue(
            Menu::SocialText::Format(UI::Localization::Translate("Team {0}"), {std::to_string(index + 1)}));
    }
    // An index beyond the palette keeps the previous colour: with 2 colours, index 2 changes only
    // the text.
    if (teamBg && index >= 0 && index < static_cast<int>(teamColors.size())) {
        teamBg->SetColor(teamColors[static_cast<std::size_t>(index)]);
    }
    return *this;
}

RoomTeamUI& RoomTeamUI::Clear() {
    if (teamText) {
        teamText->SetTextValue(std::string());
    }
    // The first palette entry doubles as the neutral colour, the same one index 0 gets.
    if (teamBg && !teamColors.empty()) {
        teamBg->SetColor(teamColors.front());
    }
    return *this;
}

} // namespace Vorn::Game::Social

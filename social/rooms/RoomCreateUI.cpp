/*
 * Turns a click on the create button into a room creation request and hides the panel.
 * OnCreateRoomClicked either calls CreateRoom at once or leaves that to the Yes button of a popup.
 * CreateRoom combines the settings read from the panel with the groups laid out by BuildRequest.
 */
#include "social/rooms/RoomCreateUI.h"

#include "foundation/storage/LocalData.h"
#include "online/LumioManager.h"
#include "ui/UIPopup.h"
#include "ui/localization/LoKeys.h"
#include "ui/localization/Localization.h"

namespace Vorn::Game::Social {

using Networking::LumioManager;

RoomCreateUI& RoomCreateUI::operator=(const RoomCreateUI& other) {
    RoomSettingsBaseUI::operator=(other);
    createButton = other.createButton;
    return *this;
}

const Engine::FieldTable& RoomCreateUI::DesignerFields() {
    // Chaining to the base table keeps the inherited settings fields in the list.
    static const auto table = Engine::FieldTable(&RoomSettingsBaseUI::DesignerFields())
                                  .Field("createButton", &RoomCreateUI::createButton);
    return table;
}

void RoomCreateUI::Start() {
    RoomSettingsBaseUI::Start();
    if (createButton) {
        createButton->onClickEvent.Add(Engine::Action<>::Bind<&RoomCreateUI::OnCreateRoomClicked>(this));
    }
}

void RoomCreateUI::OnDestroy() {
    RoomSettingsBaseUI::OnDestroy();
    if (createButton) {
        createButton->onClickEvent.Remove(Engine::Action<>::Bind<&RoomCreateUI::OnCreateRoomClicked>(this));
    }
}

void RoomCreateUI::OnCreateRoomClicked() {
    LumioManager* manager = LumioManager::Inst();
    const auto& team = manager != nullptr ? manager->Teams.Current : nullptr;
    // A team of one, or a team the player leads, goes straight to creation; a member of a team of
    // three led by someone else is asked first.
    if (team && team->Members.Count() > 1 && team->Leader() != LocalData::PlayerID()) {
        if (UI::UIPopup* popup = UI::UIPopup::Main()) {
            // The popup can outlive this panel, so its button checks the reference before using
            // it.
            Engine::Ref<RoomCreateUI> self(this);
            popup->Clear()
                .AddTextValue(UI::Localization::Translate("#confirm_leave_team_join_room"))
                .AddButton(UI::LoKeys::Cancel, {}, UI::ButtonStyle::Default, true)
                .AddButton(UI::LoKeys::Yes, Engine::Action<>([self] {
                               if (self) {
                                   self->CreateRoom();
                               }
                           }),
                           UI::ButtonStyle::Default, true)
                .AddCloseButtons({})
                .Open();
        }
        // This return also covers a missing popup: no room is created without the confirmation.
        return;
    }
    CreateRoom();
}

Lumio::Shared::Queries::CreateRoomRequest
RoomCreateUI::BuildRequest(Lumio::Shared::Queries::UpdateRoomSettings settings, const std::string& playerId) {
    namespace Models = Lumio::Shared::Models;
    Lumio::Shared::Queries::CreateRoomRequest request;
    request.settings = std::move(settings);
    std::vector<Models::RoomMemberGroup> groups;
    // Two groups of three give six spots, of which just the first receives an id below. Both
    // constants must be at least 1 for that write to be valid.
    for (int i = 0; i < GroupCount; ++i) {
        groups.emplace_back(SpotsPerGroup);
    }
    (*groups.front().members)[0].id = playerId;
    request.groups = std::move(groups);
    return request;
}

void RoomCreateUI::CreateRoom() {
    if (LumioManager* manager = LumioManager::Inst()) {
        manager->Rooms.Create(BuildRequest(GetUpdateRoomSettings(), LocalData::PlayerID()));
    }
    // The panel closes without waiting for the outcome of the request, and also when there is no
    // manager.
    if (uiElement) {
        uiElement->Hide();
    }
}

} // namespace Vorn::Game::Social

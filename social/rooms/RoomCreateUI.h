#pragma once
// The room creation panel: a room of two groups of three spots with the player in the first, under the
// panel's settings. A team member who is not its leader confirms leaving the team first. Main thread.

#include "social/rooms/RoomSettingsBaseUI.h"
#include "ui/UIButton.h"

namespace Vorn::Game::Social {

class RoomCreateUI : public RoomSettingsBaseUI {
    ENGINE_TYPE("Vorn.Game.Social.RoomCreateUI")
public:
    static constexpr int GroupCount = 2;
    static constexpr int SpotsPerGroup = 3;

    Engine::Ref<UI::UIButton> createButton;

    RoomCreateUI() = default;
    RoomCreateUI& operator=(const RoomCreateUI& other);
    void OnCreateRoomClicked();
    void CreateRoom();
    /// The request for these settings with the player in the first spot.
    static Lumio::Shared::Queries::CreateRoomRequest
    BuildRequest(Lumio::Shared::Queries::UpdateRoomSettings settings, const std::string& playerId);
    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;
};

} // namespace Vorn::Game::Social

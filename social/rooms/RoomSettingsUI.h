#pragma once
// The settings panel inside a room: shows the room's settings, lets only the leader change them, and
// saves a change by sending the whole record. The change shows at once on a copy of the room; a refused
// save puts the backend's room back. Main thread.

#include "lumio/schema/RoomMessages.h"
#include "online/LumioRooms.h"
#include "social/rooms/RoomSettingsBaseUI.h"
#include "ui/UIButton.h"

#include <string>

namespace Vorn::Game::Social {

class RoomSettingsUI : public RoomSettingsBaseUI {
    ENGINE_TYPE("Vorn.Game.Social.RoomSettingsUI")
public:
    static constexpr const char* OnlyLeaderKey = "#only_the_room_leader_can_do_this_action";

    Engine::Ref<UI::UIButton> saveButton;

    RoomSettingsUI() = default;
    RoomSettingsUI& operator=(const RoomSettingsUI& other);
    void OnShow() override;
    void Visualize(const Networking::LumioRooms::RoomPtr& room);
    void OnRoomsLeaderChanged(const std::string& leader, const std::string& oldLeader);
    void OnSaveClicked();
    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool IsLeader() const;
    void Hide();
};

} // namespace Vorn::Game::Social

#pragma once
// The room browser's filter panel: its dropdowns narrow the search to a mode, an arena of that mode and a
// voice-chat choice; a badge counts the filters set. Main thread.

#include "lumio/schema/RoomMessages.h"
#include "social/rooms/RoomSettingsBaseUI.h"
#include "ui/UIButton.h"

#include <string>

namespace Vorn::Game::Social {

class RoomListUI;

class RoomSearchUI : public RoomSettingsBaseUI {
    ENGINE_TYPE("Vorn.Game.Social.RoomSearchUI")
public:
    Engine::Ref<RoomListUI> listUI;
    Engine::Ref<UI::UIButton> resetButton;
    Engine::Ref<UI::UIButton> searchButton;
    Engine::Ref<UI::UIButton> closeButton;

    RoomSearchUI() = default;
    RoomSearchUI& operator=(const RoomSearchUI& other);
    /// Public rooms waiting for players, nearest first, under the concrete filters chosen.
    Lumio::Shared::Queries::FetchRoomsRequest GenerateRequest() const;
    void OnResetClicked();
    void OnAnyValueChanged(std::string value);
    void OnAnyValueChanged(int value);
    void OnSearchClicked();
    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;
};

} // namespace Vorn::Game::Social

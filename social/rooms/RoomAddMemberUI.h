#pragma once
// The panel a free or bot slot opens: take that spot (or ask its holder to swap), add or remove a bot
// there (leader only; a manual bot switches autobalance off), or invite a friend from the list below.
// A sub-module of the room grid. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/core/MonoModuleBase.h"
#include "online/LumioRooms.h"
#include "social/rooms/RoomGroupsUI.h"
#include "social/team/PotentialTeammateList.h"
#include "ui/UIButton.h"
#include "ui/UIElement.h"
#include "ui/UIMaterialSwapper.h"
#include "ui/localization/LocalizedText.h"

#include <vector>

namespace Vorn::Game::Social {

class RoomAddMemberUI : public SharedUtility::MonoModuleBase<RoomGroupsUI>, public IRoomSlotPanel {
    ENGINE_TYPE("Vorn.Game.Social.RoomAddMemberUI")
public:
    using Rows = Menu::PotentialTeammateList::Rows;

    Engine::Ref<UI::UIElement> uiElement;
    Engine::Ref<UI::LocalizedText> headerText;
    Engine::Ref<Menu::PotentialTeammateList> teammateList;
    /// Its parent is the take-spot row.
    Engine::Ref<UI::UIButton> takeSpotButton;
    /// Its parent is the bot row.
    Engine::Ref<UI::UIButton> addBotButton;
    Engine::Ref<UI::UIButton> removeBotButton;
    std::vector<Engine::Ref<UI::UIMaterialSwapper>> botButtonMaterials;
    /// The slot the panel was opened for; none while hidden.
    Engine::Ref<RoomMemberUI> memberUI;

    RoomAddMemberUI() = default;
    RoomAddMemberUI& operator=(const RoomAddMemberUI& other);

    void Open(RoomMemberUI* widget) override;
    void Refresh() override;
    bool IsPanelVisible() const override;
    void Hide() override;
    /// The spot at the slot's place in the current room, or none.
    const Lumio::Shared::Models::RoomMember* GetMember() const;

    void OnTakeSpot();
    void OnAddBot();
    void OnRemoveBot();
    void OnTeammateListUpdated(const Rows& entries);
    void OnTeammateVisualizerSpawned(Menu::PotentialTeammateVisualizer* entry);

    void Destroy() override;
    static const Engine::FieldTable& DesignerFields();

protected:
    void OnInitialize() override;

private:
    void OnHide();
    void OnRoom(const Networking::LumioRooms::RoomPtr& room);
    void SetBot(std::optional<std::string> id);
    bool bound_ = false;
};

} // namespace Vorn::Game::Social

#pragma once
// The room screen: the root the menu shell sets up, owning the grid, the header, invitations, the actions
// bar and autobalance as its sub-modules (set up and torn down in that order). When the menu becomes ready
// inside a room (back from a room match) it announces the room again, which opens the screen. Main thread.

#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/core/MonoModuleBase.h"
#include "menu/MenuManager.h"
#include "social/rooms/RoomActionsUI.h"
#include "social/rooms/RoomAutobalance.h"
#include "social/rooms/RoomChatUI.h"
#include "social/rooms/RoomGroupsUI.h"
#include "social/rooms/RoomInvitesUI.h"
#include "social/rooms/RoomSettingsUI.h"
#include "social/rooms/RoomVisualizerUI.h"
#include "ui/UIElement.h"

namespace Vorn::Game::Social {

class RoomUI : public Menu::MenuModule {
    ENGINE_TYPE("Vorn.Game.Social.RoomUI")
public:
    Engine::Ref<UI::UIElement> uiElement;
    Engine::Ref<RoomGroupsUI> groupsUI;
    Engine::Ref<RoomVisualizerUI> visualizer;
    Engine::Ref<RoomInvitesUI> invitesUI;
    Engine::Ref<RoomActionsUI> actionsUI;
    Engine::Ref<RoomAutobalance> autobalance;
    /// These two run their own life cycle.
    Engine::Ref<RoomSettingsUI> settingsUI;
    Engine::Ref<RoomChatUI> chatUI;

    RoomUI() = default;
    RoomUI& operator=(const RoomUI& other);

    /// The room screen of the menu shell, or none.
    static RoomUI* OfMenu();

    void OnMenuReady(const bool& isReady);
    void Destroy() override;
    static const Engine::FieldTable& DesignerFields();

protected:
    void OnInitialize() override;

private:
    std::vector<SharedUtility::MonoModuleBase<RoomUI>*> SubModules() const;
};

} // namespace Vorn::Game::Social

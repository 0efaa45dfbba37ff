#pragma once
// The room screen's grid: one slot widget per spot of the room and one band per team, made and destroyed
// only to follow the room's shape. A member keeps their widget when moving between spots; free spots and
// newcomers take widgets that hold nobody. Outside a room it shows two teams of three free spots. Bands are
// drawn behind their team's row, placed a frame after the grid's layout. A sub-module of the room screen.
// Main thread.

#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "foundation/core/MonoModuleBase.h"
#include "lumio/messaging/Listener.h"
#include "online/LumioRooms.h"
#include "social/rooms/RoomMemberUI.h"
#include "social/rooms/RoomTeamUI.h"

#include <optional>
#include <string>
#include <vector>

namespace Vorn::Game::Social {

class RoomUI;

/// A panel opened from a slot (the add-member and member-options panels).
class IRoomSlotPanel {
public:
    virtual ~IRoomSlotPanel() = default;
    virtual void Open(RoomMemberUI* widget) = 0;
    virtual void Refresh() = 0;
    virtual bool IsPanelVisible() const = 0;
    virtual void Hide() = 0;
};

class RoomGroupsUI : public SharedUtility::MonoModuleBase<RoomUI> {
    ENGINE_TYPE("Vorn.Game.Social.RoomGroupsUI")
public:
    using GroupPtr = Networking::LumioRooms::GroupPtr;
    using Groups = RoomMemberUI::Groups;

    /// The slot panels, each optional; the first two are IRoomSlotPanels.
    Engine::Ref<SharedUtility::MonoModuleBase<RoomGroupsUI>> addMemberUI;
    Engine::Ref<SharedUtility::MonoModuleBase<RoomGroupsUI>> memberOptionsUI;
    Engine::Ref<SharedUtility::MonoModuleBase<RoomGroupsUI>> selectHeroUI;
    Engine::Ref<Engine::UI::GridLayoutGroup> gridLayout;
    Engine::Ref<RoomMemberUI> memberTemplate;
    Engine::Ref<RoomTeamUI> teamTemplate;

    /// Shown outside a room: two teams of three free spots.
    Groups emptyTeams;
    std::vector<Engine::Ref<RoomMemberUI>> Spawned;
    std::vector<Engine::Ref<RoomTeamUI>> SpawnedTeams;

    RoomGroupsUI();
    RoomGroupsUI& operator=(const RoomGroupsUI& other);

    void Refresh();
    void RefreshObj(const std::vector<std::string>& members);
    void Clear();
    void EnsureSpawned(const Groups& groups);
    void EnsureOrder(const Groups& groups);
    void EnsureTeamsOrder();
    /// The first widget of the list whose member id equals the id (none matches a widget without one).
    static bool TryFindSpawned(const std::vector<Engine::Ref<RoomMemberUI>>& list,
                               const std::optional<std::string>& memberId, int& index);

    void OnJoined(const GroupPtr& group);
    void OnLeft(const GroupPtr& group);
    virtual void OnLeaderChanged(const std::string& leaderId, const std::string& oldLeaderId);
    void OnMemberStatusChanged(const std::string& memberId, const Networking::LumioRooms::Status* status);
    virtual void OnChatMessage(const Networking::ChatMessage& msg);
    void OnTypingEvent(const std::string& memberId, Lumio::Custom::TypingEvent typingEvent);

    /// The slot panels opened from a widget; nothing while the panel is not set.
    void OpenAddMember(RoomMemberUI* widget);
    void OpenMemberOptions(RoomMemberUI* widget);
    /// Hides the add-member and member-options panels.
    void HidePanels();

    void Destroy() override;
    static const Engine::FieldTable& DesignerFields();

protected:
    void OnInitialize() override;

private:
    void OnRoom(const Networking::LumioRooms::RoomPtr& room);
    std::vector<Engine::Ref<RoomMemberUI>> reusableList;
    GroupPtr watched_;
    Lumio::Messaging::Listener<void(const std::vector<std::string>&)> onMembers_;
    Engine::Action<> onShow_;
    bool bound_ = false;
};

} // namespace Vorn::Game::Social

#pragma once
// The online friends who are in neither the player's team nor the player's room, each with the action
// that invites them or asks to join their team or room, depending on their presence. Rebuilt on every
// friend-list, presence, team or room change and whenever its screen is shown. Main thread.

#include "online/FriendState.h"
#include "online/LumioTeams.h"
#include "social/friends/ListVisualizerBase.h"
#include "social/team/PotentialTeammateVisualizer.h"

#include <string>
#include <vector>

namespace Vorn::Game::Menu {

class PotentialTeammateList : public ListVisualizerBase<PotentialTeammateVisualizer> {
    ENGINE_TYPE("Vorn.Game.Menu.PotentialTeammateList")
public:
    using GroupPtr = Networking::LumioTeams::GroupPtr;
    using Rows = std::vector<Engine::Ref<PotentialTeammateVisualizer>>;
    using ProfileList = std::vector<Lumio::Shared::Models::PlayerProfileModel>;

    static inline const UI::LocalizedKey InviteSent{"Invite Sent"};
    static inline const UI::LocalizedKey RequestSent{"Request Sent"};

    Engine::Ref<UI::UIButton> goToFriendsButton;
    Engine::Ref<UI::UIButton> inviteButton;
    /// Raised after every rebuild and every presence update of a row.
    Engine::Event<const Rows&> OnUpdated;

    PotentialTeammateList() = default;
    PotentialTeammateList& operator=(const PotentialTeammateList& other);

    PotentialTeammateVisualizer* Create(const std::string& playerId) override;
    void InviteOrJoin(const std::string& playerId);
    void OnInviteClicked();
    void Rebuild();
    void UpdateStates();
    void UpdateState(const Networking::FriendState& state);
    void OnJoined(const GroupPtr& group);
    void OnLeft(const GroupPtr& group);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Confirm(const std::string& key, Engine::Action<> yes);
    void HookMembers(const GroupPtr& group, bool add);

    bool bound_ = false;
    Engine::Action<const ProfileList&> onFriends_;
    Engine::Action<const Networking::FriendState&> onState_;
    Engine::Action<const GroupPtr&> onJoined_, onLeft_;
    Engine::Action<> onShow_, onInvite_;
    Lumio::Messaging::Listener<void(const std::vector<std::string>&)> onMembers_;
};

} // namespace Vorn::Game::Menu

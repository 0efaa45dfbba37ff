#pragma once
// A slot for another member of the team (memberIndex-th of the others, in the member set's own order),
// with its options: add as a friend, make leader, kick; the last two only for the leader. Main thread.

#include "social/team/TeamMemberVisualizer.h"
#include "ui/UIButton.h"

#include <vector>

namespace Vorn::Game::Menu {

class RemoteTeamMemberVisualizer : public TeamMemberVisualizer {
    ENGINE_TYPE("Vorn.Game.Menu.RemoteTeamMemberVisualizer")
public:
    Engine::Ref<UI::UIElement> memberOptions;
    Engine::Ref<UI::UIButton> addFriendButton;
    Engine::Ref<UI::UIButton> setLeaderButton;
    Engine::Ref<UI::UIButton> kickButton;
    int memberIndex = 0;

    RemoteTeamMemberVisualizer() = default;
    RemoteTeamMemberVisualizer& operator=(const RemoteTeamMemberVisualizer& other);

    void Refresh() override;
    void OnJoined(const GroupPtr& group) override;
    void OnLeft(const GroupPtr& group) override;
    void OnLeaderChanged(const std::string& leaderId, const std::string& oldLeaderId) override;
    void OnKickClicked();
    void OnSetLeaderClicked();
    void OnAddFriendClicked();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Hook(const GroupPtr& group, bool add);

    GroupPtr hooked_;
    Engine::Action<> onAdd_, onLeader_, onKick_, onRefresh_;
    Engine::Action<const std::string&, const Status*> onStatus_;
    Lumio::Messaging::Listener<void(const std::vector<std::string>&)> onMembers_;
};

} // namespace Vorn::Game::Menu

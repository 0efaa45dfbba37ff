#pragma once
// The team's chat log: sends through the team group (texts censored, typing notices not stored) and
// shows what the group delivers, the sender's own lines included. Outside a team a line shows on the
// player's own slot and in the log, and nothing is sent. Main thread.

#include "online/LumioTeams.h"
#include "social/team/GroupChatBaseUI.h"
#include "social/team/GroupChatMessageUI.h"

#include <vector>

namespace Vorn::Game::Menu {

class LocalTeamMemberVisualizer;

class TeamChatUI : public GroupChatBaseUI {
    ENGINE_TYPE("Vorn.Game.Menu.TeamChatUI")
public:
    Engine::Ref<GroupChatMessageUI> localBubble;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> disableWhenInTeam;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> enableWhenInTeam;

    TeamChatUI() = default;
    TeamChatUI& operator=(const TeamChatUI& other);

    std::string XJoinedGroupKey() const override { return "{0} joined the team"; }
    void SendVideo(const std::string& videoId) override;
    void SendText(const std::string& text) override;
    void SendTypingStarted() override;
    void SendTypingCancelled() override;
    std::optional<std::string> GetPlayerName(const std::string& memberId) override;
    void OnJoined(const GroupPtr& group) override;
    void OnLeft(const GroupPtr& group) override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnSceneStart() override;
    void OnSceneDestroy() override;

private:
    void ShowInTeam(bool inTeam);
    void SendLocal(const Networking::ChatMessage& message);

    bool bound_ = false;
    Engine::Action<const Networking::ChatMessage&> onMessage_;
    Engine::Action<const GroupPtr&> onJoined_, onLeft_;
};

} // namespace Vorn::Game::Menu

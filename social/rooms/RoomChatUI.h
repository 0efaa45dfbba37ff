#pragma once
// The room's chat log: sends through the room group (texts censored and stored, typing notices not
// stored) and shows what the group delivers, with the room's history since joining. Main thread.

#include "online/LumioRooms.h"
#include "social/team/GroupChatBaseUI.h"

#include <optional>
#include <string>

namespace Vorn::Game::Social {

class RoomChatUI : public Menu::GroupChatBaseUI {
    ENGINE_TYPE("Vorn.Game.Social.RoomChatUI")
public:
    RoomChatUI() = default;
    RoomChatUI& operator=(const RoomChatUI& other);

    std::string XJoinedGroupKey() const override { return "{0} joined the room"; }
    void SendVideo(const std::string& videoId) override;
    void SendText(const std::string& text) override;
    void SendTypingStarted() override;
    void SendTypingCancelled() override;
    std::optional<std::string> GetPlayerName(const std::string& memberId) override;

    static const Engine::FieldTable& DesignerFields() { return Menu::GroupChatBaseUI::DesignerFields(); }

protected:
    void OnSceneStart() override;
    void OnSceneDestroy() override;

private:
    template <bool Add>
    void Subscribe();
    bool bound_ = false;
};

} // namespace Vorn::Game::Social

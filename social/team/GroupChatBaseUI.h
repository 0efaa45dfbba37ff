#pragma once
// A group's chat log, shared by the team chat and the room chat: message lines under sender name lines,
// joined and left lines, at most maxMessagesLimt lines, the unread badge, and the on-screen keyboard with
// typing notices. Peer texts are shown as written (no tag in them takes effect) inside the log's own tags.
// Received texts are censored again here: a modified client may send anything. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "lumio/client/Group.h"
#include "lumio/messaging/Listener.h"
#include "lumio/schema/GroupMessages.h"
#include "online/ChatMessage.h"
#include "ui/NotificationTag.h"
#include "ui/UIButton.h"
#include "ui/UIElement.h"
#include "ui/localization/LocalizedText.h"
#include "ui/localization/LocalizedTypes.h"

#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {

class GroupChatBaseUI : public Engine::Behaviour {
public:
    using GroupPtr = std::shared_ptr<Lumio::Client::Modules::Group>;

    Engine::Ref<UI::UIButton> openKeyboardButton;
    Engine::Ref<UI::LocalizedText> templateMessageText;
    Engine::Ref<Engine::UI::Image> templateMessageVideo;
    int maxMessagesLimt = 30;
    Engine::Ref<UI::UIElement> incrementWhenNotVisible;
    UI::NotificationTag incrementNotifications = UI::NotificationTag::None;
    std::string localNameFormat = "<size=30><color=#FFEBA5>{0}</color></size>";
    std::string remoteNameFormat = "<size=30><color=#FFEBA5>{0}</color></size>";
    std::string memberJoinedFormat = "<color=#5BA2F5>{0}</color>";
    std::string memberLeftFormat = "<color=#5BA2F5>{0}</color>";

    std::optional<std::string> groupId;
    std::vector<Engine::Ref<UI::LocalizedText>> spawnedTexts;
    std::vector<Engine::Ref<Engine::UI::Image>> spawnedVideos;
    /// Every log line, oldest first.
    std::vector<Engine::Ref<Engine::GameObject>> spawnedTransforms;
    std::set<std::string> namelessJoinedUsers;
    std::optional<std::string> lastReceivedMessageUserId;
    std::shared_ptr<Engine::UI::TouchScreenKeyboard> chatKeyboard;
    std::string cancelledText;
    float groupJoinedTime = std::numeric_limits<float>::max();

    GroupChatBaseUI& operator=(const GroupChatBaseUI& other);

    virtual std::string XJoinedGroupKey() const { return "{0} joined the chat"; }
    virtual void SendVideo(const std::string& videoId) = 0;
    virtual void SendText(const std::string& text) = 0;
    virtual void SendTypingStarted() = 0;
    virtual void SendTypingCancelled() = 0;
    virtual std::optional<std::string> GetPlayerName(const std::string& memberId);
    virtual void OnJoined(const GroupPtr& group);
    virtual void OnLeft(const GroupPtr& group);
    virtual void AddMessage(const Networking::ChatMessage& msg);

    void OnMemberJoined(const std::string& memberId);
    void OnMemberLeft(const std::string& memberId);
    void OnStatusChanged(const Lumio::Shared::Messages::MemberStatus& status);
    void AddTextMessage(const std::string& text, UI::TextAlignment alignment);
    void AddVideoMessage(const std::string& videoId, bool isLocal);
    void OnMessageAdded();
    void OpenKeyboard();
    void OnNotificationOnClicked(UI::NotificationTag tag);

    static const Engine::FieldTable& DesignerFields();

protected:
    GroupChatBaseUI() = default;

    virtual void OnSceneStart();
    virtual void OnSceneDestroy();
    void Start() override { OnSceneStart(); }
    void OnDestroy() override { OnSceneDestroy(); }
    void Update() override;

    GroupPtr hooked_;

private:
    void Hook(const GroupPtr& group, bool add);

    Engine::Action<> onOpenKeyboard_;
    Engine::Action<UI::NotificationTag> onBadgeClicked_;
    Lumio::Messaging::Listener<void(const std::string&)> onMemberJoined_, onMemberLeft_;
    Lumio::Messaging::Listener<void(const Lumio::Shared::Messages::MemberStatus&)> onStatus_;
};

} // namespace Vorn::Game::Menu

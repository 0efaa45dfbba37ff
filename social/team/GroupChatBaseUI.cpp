/*
 * Builds a chat log by cloning template objects and drives the keyboard that feeds it. OnJoined
 * attaches to a group's member events and OnLeft detaches and empties the log. Messages enter
 * through AddMessage, member events through their own handlers; both end in AddTextMessage or
 * AddVideoMessage, and these finish with OnMessageAdded, which enforces the line limit. Update
 * polls the open keyboard and passes the outcome to the Send methods, which derived classes
 * supply.
 */
#include "social/team/GroupChatBaseUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/SceneCallbacks.h"
#include "foundation/storage/GameSettings.h"
#include "foundation/storage/LocalData.h"
#include "menu/MenuNavigation.h"
#include "menu/SpriteProvider.h"
#include "online/LumioManager.h"
#include "social/friends/SocialText.h"
#include "ui/NotificationTagManager.h"
#include "ui/UIPopup.h"
#include "ui/localization/Localization.h"

namespace Vorn::Game::Menu {

using Networking::LumioManager;

// Copies the settings only. Spawned lines, the hooked group and the bound listeners belong to one
// instance; sharing them would let two logs manage the same lines.
GroupChatBaseUI& GroupChatBaseUI::operator=(const GroupChatBaseUI& other) {
    Engine::Behaviour::operator=(other);
    openKeyboardButton = other.openKeyboardButton;
    templateMessageText = other.templateMessageText;
    templateMessageVideo = other.templateMessageVideo;
    maxMessagesLimt = other.maxMessagesLimt;
    incrementWhenNotVisible = other.incrementWhenNotVisible;
    incrementNotifications = other.incrementNotifications;
    localNameFormat = other.localNameFormat;
    remoteNameFormat = other.remoteNameFormat;
    memberJoinedFormat = other.memberJoinedFormat;
    memberLeftFormat = other.memberLeftFormat;
    return *this;
}

const Engine::FieldTable& GroupChatBaseUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("openKeyboardButton", &GroupChatBaseUI::openKeyboardButton)
                                  .Field("templateMessageText", &GroupChatBaseUI::templateMessageText)
                                  .Field("templateMessageVideo", &GroupChatBaseUI::templateMessageVideo)
                                  .Field("maxMessagesLimt", &GroupChatBaseUI::maxMessagesLimt)
                                  .Field("incrementWhenNotVisible", &GroupChatBaseUI::incrementWhenNotVisible)
                                  .Field("incrementNotifications", &GroupChatBaseUI::incrementNotifications)
                                  .Field("localNameFormat", &GroupChatBaseUI::localNameFormat)
                                  .Field("remoteNameFormat", &GroupChatBaseUI::remoteNameFormat)
                                  .Field("memberJoinedFormat", &GroupChatBaseUI::memberJoinedFormat)
                                  .Field("memberLeftFormat", &GroupChatBaseUI::memberLeftFormat);
    return table;
}

// Must run before the first OnJoined, because Hook adds the listeners bound here. A derived class
// that overrides this has to call it.
void GroupChatBaseUI::OnSceneStart() {
    onOpenKeyboard_ = Engine::Action<>::Bind<&GroupChatBaseUI::OpenKeyboard>(this);
    onBadgeClicked_ =
        Engine::Action<UI::NotificationTag>::Bind<&GroupChatBaseUI::OnNotificationOnClicked>(this);
    onMemberJoined_ = decltype(onMemberJoined_)::Bind<&GroupChatBaseUI::OnMemberJoined>(this);
    onMemberLeft_ = decltype(onMemberLeft_)::Bind<&GroupChatBaseUI::OnMemberLeft>(this);
    onStatus_ = decltype(onStatus_)::Bind<&GroupChatBaseUI::OnStatusChanged>(this);
    if (openKeyboardButton) {
        openKeyboardButton->onClickEvent.Add(onOpenKeyboard_);
    }
    if (incrementNotifications != UI::NotificationTag::None) {
        UI::NotificationTagManager::OnClicked.Add(onBadgeClicked_);
    }
}

void GroupChatBaseUI::OnSceneDestroy() {
    UI::NotificationTagManager::OnClicked.Remove(onBadgeClicked_);
    if (openKeyboardButton) {
        openKeyboardButton->onClickEvent.Remove(onOpenKeyboard_);
    }
    Hook(hooked_, false);
    spawnedTransforms.clear();
}

// OnClicked reports clicks for other tags too, so the tag is compared before the count is set to
// zero.
void GroupChatBaseUI::OnNotificationOnClicked(UI::NotificationTag tag) {
    if (tag == incrementNotifications) {
        UI::NotificationTagManager::UpdateValue(tag, 0);
    }
}

// Adds or removes the three member listeners as one set and records the attached group in hooked_,
// so that it can be detached later without the caller naming it. A null group is ignored.
void GroupChatBaseUI::Hook(const GroupPtr& group, bool add) {
    if (!group) {
        return;
    }
    if (add) {
        group->OnMemberJoined.Add(onMemberJoined_);
        group->OnMemberLeft.Add(onMemberLeft_);
        group->OnStatusChanged.Add(onStatus_);
        hooked_ = group;
    } else {
        group->OnMemberJoined.Remove(onMemberJoined_);
        group->OnMemberLeft.Remove(onMemberLeft_);
        group->OnStatusChanged.Remove(onStatus_);
        // Callers pass hooked_ itself as group, which is a reference, so this reset may null the
        // parameter too. It has to stay the last step.
        if (hooked_ == group) {
            hooked_.reset();
        }
    }
}

// The local player's name comes from their own user data, other names from Friends. An empty
// optional means the name is not known yet, and OnMemberJoined then postpones its line.
std::optional<std::string> GroupChatBaseUI::GetPlayerName(const std::string& memberId) {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return std::nullopt;
    }
    if (memberId == LocalData::PlayerID()) {
        const auto& data = manager->User.Data.Value;
        return data ? std::optional<std::string>(data->displayName) : std::nullopt;
    }
    return manager->Friends.GetDisplayName(memberId);
}

void GroupChatBaseUI::OnJoined(const GroupPtr& group) {
    if (!group) {
        return;
    }
    // Detaching first keeps one set of listeners attached. Joining the same group twice would
    // otherwise deliver each member event twice.
    Hook(hooked_, false);
    groupId = group->GroupId;
    Hook(group, true);
    groupJoinedTime = Engine::Time::time();
}

void GroupChatBaseUI::OnLeft(const GroupPtr& group) {
    groupId.reset();
    // The group that was left may differ from the hooked one, so both are detached. If they are
    // the same, the first call has emptied hooked_ and the second does nothing.
    Hook(group, false);
    Hook(hooked_, false);
    if (!Components::SceneCallbacks::IsSceneBeingDestroyed()) {
        for (const auto& line : spawnedTransforms) {
            if (line) {
                Engine::Object::Destroy(line.Get());
            }
        }
        spawnedTexts.clear();
        spawnedVideos.clear();
        spawnedTransforms.clear();
    }
    // Makes the first message after the next join show its sender's name again.
    lastReceivedMessageUserId.reset();
}

// A member without a known name is parked in namelessJoinedUsers, and OnStatusChanged calls this
// again later. For "Ann", the default format and untranslated text give
// "<color=#5BA2F5>Ann</color> joined the chat". Peer treats the name before the log's own tags go
// round it.
void GroupChatBaseUI::OnMemberJoined(const std::string& memberId) {
    const auto name = GetPlayerName(memberId);
    if (!name || name->empty()) {
        namelessJoinedUsers.insert(memberId);
        return;
    }
    const std::string shown = SocialText::Peer(*name);
    AddTextMessage(SocialText::Format(UI::Localization::Translate("{0} joined the chat"),
                                      {SocialText::Format(memberJoinedFormat, {shown})}),
                   UI::TextAlignment::MiddleCenter);
    MenuNavigation* navigation = MenuNavigation::Inst();
    const bool arenaShown = navigation != nullptr && navigation->arenaUI && navigation->arenaUI->IsVisible();
    // The toast is for players who are not looking at the arena screen, and the player's own
    // arrival is not announced to them.
    if (!arenaShown && memberId != LocalData::PlayerID()) {
        if (UI::UIPopup* toast = UI::UIPopup::Toast()) {
            toast->Clear()
                .SetTitleValue(SocialText::Format(UI::Localization::Translate(XJoinedGroupKey()),
                                                  {"<color=#FFDD22>" + shown + "</color>"}))
                .Open();
        }
    }
}

void GroupChatBaseUI::OnStatusChanged(const Lumio::Shared::Messages::MemberStatus& status) {
    const std::string member = status.member.value_or(std::string());
    // The id is erased before the retry because OnMemberJoined inserts it again if the name is
    // still missing. Erasing afterwards would lose that entry.
    if (namelessJoinedUsers.erase(member) > 0) {
        OnMemberJoined(member);
    }
}

void GroupChatBaseUI::OnMemberLeft(const std::string& memberId) {
    AddTextMessage(
        SocialText::Format(
            UI::Localization::Translate("{0} left the chat"),
            {SocialText::Format(memberLeftFormat, {SocialText::Peer(GetPlayerName(memberId).value_or(""))})}),
        UI::TextAlignment::MiddleCenter);
}

void GroupChatBaseUI::AddMessage(const Networking::ChatMessage& msg) {
    // Rejecting empty text here also ensures that a Text message has a value when textMessage is
    // dereferenced below.
    if (msg.type == Networking::ChatMessageType::Text && msg.textMessage.value_or(std::string()).empty()) {
        Engine::Debug::LogError("Invalid text message " + msg.senderId);
        return;
    }
    const bool local = msg.senderId == LocalData::PlayerID();
    const auto alignment = local ? UI::TextAlignment::MiddleRight : UI::TextAlignment::MiddleLeft;
    // A name line appears only when the sender changes: messages from A, A, B give name A, two
    // texts, name B, one text. An unset last sender differs from any id, so the first message gets
    // a name.
    if (lastReceivedMessageUserId != msg.senderId) {
        AddTextMessage(SocialText::Format(local ? localNameFormat : remoteNameFormat,
                                          {SocialText::Peer(GetPlayerName(msg.senderId).value_or(""))}),
                       alignment);
    }
    if (msg.type == Networking::ChatMessageType::Video) {
        AddVideoMessage(msg.id.value_or(std::string()), local);
    } else {
        std::string text = *msg.textMessage;
        // The filter sees the raw text, before Peer prepares it for display. Without a filter the
        // text stays unchanged.
        if (const auto& filter = GameSettings::BadWordFilter()) {
            text = filter->Censor(text);
        }
        AddTextMessage(SocialText::Peer(text), alignment);
    }
    lastReceivedMessageUserId = msg.senderId;
    // Messages within a second of joining do not raise the badge: after joining at 50.0, one at
    // 50.8 is ignored and one at 51.2 counts. Before any join groupJoinedTime is the largest
    // float, so the difference stays negative. Without an incrementWhenNotVisible element,
    // visibility is not considered.
    if (incrementNotifications != UI::NotificationTag::None &&
        Engine::Time::time() - groupJoinedTime > 1.0f &&
        (!incrementWhenNotVisible || !incrementWhenNotVisible->IsVisiableHierarchy())) {
        UI::NotificationTagManager::UpdateValue(
            incrementNotifications, UI::NotificationTagManager::GetValue(incrementNotifications, 0) + 1);
    }
}

void GroupChatBaseUI::AddTextMessage(const std::string& text, UI::TextAlignment alignment) {
    UI::LocalizedText* original = templateMessageText.Get();
    if (original == nullptr) {
        return;
    }
    // The clone shares the template's parent and becomes its last child, so new lines come at the
    // end. It certainly has a LocalizedText, as the template reference is itself one.
    Engine::GameObject* line = Engine::Instantiate(original->gameObject(), original->transform()->parent());
    line->SetName("msg_" + std::to_string(spawnedTexts.size() + spawnedVideos.size() + 1));
    std::string shown = text;
    switch (alignment) {
    case UI::TextAlignment::MiddleLeft:
        shown = "<align=left>" + text + "</align>";
        break;
    case UI::TextAlignment::MiddleCenter:
        shown = "<align=center>" + text + "</align>";
        break;
    case UI::TextAlignment::MiddleRight:
        shown = "<align=right>" + text + "</align>";
        break;
    default:
        break;
    }
    auto* copy = line->GetComponent<UI::LocalizedText>();
    copy->SetTextValue(shown);
    line->transform()->SetAsLastSibling();
    line->SetActive(true);
    spawnedTexts.emplace_back(copy);
    spawnedTransforms.emplace_back(line);
    OnMessageAdded();
}

// The template picture's parent is the whole line, so that parent is cloned, and its first child
// is expected to hold the picture. If it has no Image, the line is still added and counted.
void GroupChatBaseUI::AddVideoMessage(const std::string& videoId, bool isLocal) {
    Engine::UI::Image* image = templateMessageVideo.Get();
    if (image == nullptr || image->transform()->parent() == nullptr) {
        return;
    }
    Engine::Transform* holder = image->transform()->parent();
    Engine::GameObject* copy = Engine::Instantiate(holder->gameObject(), holder->parent());
    Engine::Transform* first = copy->transform()->childCount() > 0 ? copy->transform()->GetChild(0) : nullptr;
    auto* emote = first != nullptr ? first->gameObject()->GetComponent<Engine::UI::Image>() : nullptr;
    if (emote != nullptr) {
        if (SpriteProvider* sprites = SpriteProvider::Inst()) {
            // The sprite may arrive after the line has been trimmed, hence the Ref that is tested
            // before use.
            Engine::Ref<Engine::UI::Image> target(emote);
            sprites->TryLoad(videoId, [target](std::shared_ptr<Engine::Sprite> sprite) {
                if (target && sprite) {
                    target->SetSprite(std::move(sprite));
                }
            });
        }
        // Anchors the picture to the right edge for the local player and to the left for others,
        // then shifts it inwards by half its width: a width of 100 gives x = -50 or 50.
        if (auto* rect = emote->rectTransform()) {
            const float width = rect->sizeDelta().x;
            rect->SetAnchors(isLocal ? Engine::Vector2(1, 0) : Engine::Vector2(0, 0),
                             isLocal ? Engine::Vector2(1, 1) : Engine::Vector2(0, 1));
            rect->SetAnchoredPosition({isLocal ? -width / 2 : width / 2, 0});
        }
        spawnedVideos.emplace_back(emote);
    }
    copy->transform()->SetAsLastSibling();
    copy->SetActive(true);
    spawnedTransforms.emplace_back(copy);
    OnMessageAdded();
}

void GroupChatBaseUI::OnMessageAdded() {
    // Lines already destroyed elsewhere are dropped first so that they do not use up the limit.
    // Then the oldest go: with a limit of 30, the 31st line removes the first.
    std::erase_if(spawnedTransforms, [](const auto& line) { return !line; });
    while (static_cast<int>(spawnedTransforms.size()) > maxMessagesLimt) {
        Engine::Object::Destroy(spawnedTransforms.front().Get());
        spawnedTransforms.erase(spawnedTransforms.begin());
    }
}

// Text from a cancelled entry is offered again as the starting text, then cleared so that it is
// restored only once.
void GroupChatBaseUI::OpenKeyboard() {
    chatKeyboard = Engine::UI::TouchScreenKeyboard::Open(cancelledText);
    cancelledText.clear();
    if (groupId) {
        SendTypingStarted();
    }
}

void GroupChatBaseUI::Update() {
    if (!chatKeyboard) {
        return;
    }
    using Status = Engine::UI::TouchScreenKeyboard::Status;
    const Status status = chatKeyboard->status();
    if (status == Status::Done) {
        // The text must be read before the keyboard is released. Releasing it also stops the next
        // Update from sending the same text again.
        const std::string text = chatKeyboard->text();
        chatKeyboard.reset();
        SendText(text);
    } else if (status == Status::Canceled || status == Status::LostFocus) {
        cancelledText = chatKeyboard->text();
        chatKeyboard.reset();
        if (groupId) {
            SendTypingCancelled();
        }
    }
}

} // namespace Vorn::Game::Menu

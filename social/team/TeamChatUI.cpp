/*
 * Links the chat log to the team events and routes each line the player sends. OnSceneStart
 * subscribes, then catches up by calling OnJoined for a team already present and replaying the
 * stored messages; OnSceneDestroy undoes this, with bound_ telling it whether there is anything to
 * remove. SendText and SendVideo test Teams.Current to choose between the group and SendLocal.
 * Pushed lines come back through OnChatMessage into AddMessage.
 */
#include "social/team/TeamChatUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/GameEvents.h"
#include "foundation/core/SceneCallbacks.h"
#include "foundation/storage/GameSettings.h"
#include "foundation/storage/LocalData.h"
#include "online/LumioManager.h"

namespace Vorn::Game::Menu {

using Networking::LumioManager;

TeamChatUI& TeamChatUI::operator=(const TeamChatUI& other) {
    GroupChatBaseUI::operator=(other);
    localBubble = other.localBubble;
    disableWhenInTeam = other.disableWhenInTeam;
    enableWhenInTeam = other.enableWhenInTeam;
    return *this;
}

const Engine::FieldTable& TeamChatUI::DesignerFields() {
    static const auto table = Engine::FieldTable(&GroupChatBaseUI::DesignerFields())
                                  .Field("localBubble", &TeamChatUI::localBubble)
                                  .Field("disableWhenInTeam", &TeamChatUI::disableWhenInTeam)
                                  .Field("enableWhenInTeam", &TeamChatUI::enableWhenInTeam);
    return table;
}

void TeamChatUI::OnSceneStart() {
    GroupChatBaseUI::OnSceneStart();
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    onMessage_ = Engine::Action<const Networking::ChatMessage&>::Bind<&TeamChatUI::AddMessage>(this);
    onJoined_ = Engine::Action<const GroupPtr&>::Bind<&TeamChatUI::OnJoined>(this);
    onLeft_ = Engine::Action<const GroupPtr&>::Bind<&TeamChatUI::OnLeft>(this);
    manager->Teams.OnChatMessage.Add(onMessage_);
    manager->Teams.OnJoined.Add(onJoined_);
    manager->Teams.OnLeft.Add(onLeft_);
    bound_ = true;
    // The join event may have fired before this screen subscribed, so a team already present is
    // handled as if just joined.
    if (manager->Teams.Current) {
        OnJoined(manager->Teams.Current);
    } else {
        ShowInTeam(false);
    }
    // auto without a reference makes a copy, so the loop stays valid if ChatMessages changes while
    // lines are being added.
    const auto replay = manager->Teams.ChatMessages;
    for (const auto& message : replay) {
        AddMessage(message);
    }
}

void TeamChatUI::OnSceneDestroy() {
    GroupChatBaseUI::OnSceneDestroy();
    // HasInstanceCheck comes before Inst, so the teardown does not ask for a manager that has
    // already gone.
    if (bound_ && LumioManager::HasInstanceCheck()) {
        auto& teams = LumioManager::Inst()->Teams;
        teams.OnChatMessage.Remove(onMessage_);
        teams.OnJoined.Remove(onJoined_);
        teams.OnLeft.Remove(onLeft_);
        if (teams.Current) {
            // Pairs with the earlier OnJoined, whether that came from the event or from
            // OnSceneStart. The handlers are already removed, so a leave event cannot run it a
            // second time through them.
            OnLeft(teams.Current);
        }
    }
    bound_ = false;
}

void TeamChatUI::ShowInTeam(bool inTeam) {
    for (const auto& rect : disableWhenInTeam) {
        if (rect) {
            rect->gameObject()->SetActive(!inTeam);
        }
    }
    for (const auto& rect : enableWhenInTeam) {
        if (rect) {
            rect->gameObject()->SetActive(inTeam);
        }
    }
}

void TeamChatUI::OnJoined(const GroupPtr& group) {
    GroupChatBaseUI::OnJoined(group);
    ShowInTeam(true);
}

void TeamChatUI::OnLeft(const GroupPtr& group) {
    GroupChatBaseUI::OnLeft(group);
    // OnSceneDestroy also comes through here, so the objects are not toggled while their scene is
    // being torn down.
    if (!Components::SceneCallbacks::IsSceneBeingDestroyed()) {
        ShowInTeam(false);
    }
}

// Takes the place of the group's delivery: the line goes straight to the bubble and the log, as no
// event will bring it back.
void TeamChatUI::SendLocal(const Networking::ChatMessage& message) {
    if (localBubble) {
        localBubble->OnChatMessage(message);
    }
    AddMessage(message);
}

void TeamChatUI::SendText(const std::string& text) {
    if (text.empty()) {
        return;
    }
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr || !manager->Teams.Current) {
        SendLocal(Networking::ChatMessage::CreateText(LocalData::PlayerID(), text));
        return;
    }
    Lumio::Custom::TeamChatTextMessage message;
    const auto& filter = GameSettings::BadWordFilter();
    // Only text bound for the group is filtered, and without a filter it goes out as typed. The
    // line is not added to the log here: the group delivers it back, and adding it would show it
    // twice.
    message.text = filter ? filter->Censor(text) : text;
    Engine::Ref<LumioManager> managerRef(manager);
    manager->Client.Groups.PushToGroup(manager->Teams.Current->GroupId, message,
                                       Lumio::Shared::Queries::GroupMessageOptions::None, {},
                                       [managerRef](const auto&, const auto& error) {
                                           if (managerRef) {
                                               managerRef->Error.OnError(error);
                                           }
                                       });
    // Raised as soon as the push is handed over, without waiting for the reply, so it also fires
    // for a push that later fails. Local lines return earlier and do not raise it.
    GameEvents::OnTeamMessageSent.Invoke();
}

void TeamChatUI::SendVideo(const std::string& videoId) {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr || !manager->Teams.Current) {
        SendLocal(Networking::ChatMessage::CreateVideo(LocalData::PlayerID(), videoId));
        return;
    }
    Lumio::Custom::TeamChatVideoMessage message;
    message.videoId = videoId;
    Engine::Ref<LumioManager> managerRef(manager);
    manager->Client.Groups.PushToGroup(manager->Teams.Current->GroupId, message,
                                       Lumio::Shared::Queries::GroupMessageOptions::None, {},
                                       [managerRef](const auto&, const auto& error) {
                                           if (managerRef) {
                                               managerRef->Error.OnError(error);
                                           }
                                       });
    GameEvents::OnTeamMessageSent.Invoke();
}

// Typing notices go to the base class's groupId rather than Teams.Current and are dropped while it
// is unset. They pass no callback, unlike texts and videos.
void TeamChatUI::SendTypingStarted() {
    LumioManager* manager = LumioManager::Inst();
    if (manager != nullptr && groupId) {
        manager->Client.Groups.PushToGroup(
            *groupId, Lumio::Custom::TeamChatTypingMessage(Lumio::Custom::TypingEvent::Started),
            Lumio::Shared::Queries::GroupMessageOptions::DoNotStore);
    }
}

void TeamChatUI::SendTypingCancelled() {
    LumioManager* manager = LumioManager::Inst();
    if (manager != nullptr && groupId) {
        manager->Client.Groups.PushToGroup(
            *groupId, Lumio::Custom::TeamChatTypingMessage(Lumio::Custom::TypingEvent::Canceled),
            Lumio::Shared::Queries::GroupMessageOptions::DoNotStore);
    }
}

// An empty base name counts as none: the member's team status is tried next, and nullopt is
// returned when that has no name either.
std::optional<std::string> TeamChatUI::GetPlayerName(const std::string& memberId) {
    if (auto name = GroupChatBaseUI::GetPlayerName(memberId); name && !name->empty()) {
        return name;
    }
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return std::nullopt;
    }
    if (const auto* status = manager->Teams.GetMemberStatus(memberId); status && status->playerName) {
        return status->playerName;
    }
    return std::nullopt;
}

} // namespace Vorn::Game::Menu

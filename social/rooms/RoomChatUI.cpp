/*
 * Connects the chat base class to the current room: outgoing messages are pushed to the room's
 * group, incoming ones reach AddMessage through an event. OnSceneStart subscribes and then catches
 * up on a room that is already current; OnSceneDestroy unsubscribes and leaves it. Texts and
 * videos address Rooms.Current and hand errors to the manager, while typing notices address the
 * optional groupId and pass no completion handler.
 */
#include "social/rooms/RoomChatUI.h"

#include "foundation/storage/GameSettings.h"
#include "online/LumioManager.h"

namespace Vorn::Game::Social {

using Networking::LumioManager;

namespace {

template <class M>
void Push(LumioManager& manager, const std::string& groupId, const M& message) {
    // The completion can run after the manager is destroyed, so it holds a checked reference
    // instead of the raw one.
    Engine::Ref<LumioManager> managerRef(&manager);
    manager.Client.Groups.PushToGroup(groupId, message, Lumio::Shared::Queries::GroupMessageOptions::None, {},
                                      [managerRef](const auto&, const auto& error) {
                                          if (managerRef) {
                                              managerRef->Error.OnError(error);
                                          }
                                      });
}

} // namespace

RoomChatUI& RoomChatUI::operator=(const RoomChatUI& other) {
    GroupChatBaseUI::operator=(other);
    return *this;
}

// Building the handlers in one place for both directions makes Remove receive the same bindings as
// Add. The manager must exist, which both callers check first.
template <bool Add>
void RoomChatUI::Subscribe() {
    auto& rooms = LumioManager::Inst()->Rooms;
    const auto message =
        Engine::Action<const Networking::ChatMessage&>::template Bind<&RoomChatUI::AddMessage>(this);
    const auto joined = Engine::Action<const GroupPtr&>::template Bind<&RoomChatUI::OnJoined>(this);
    const auto left = Engine::Action<const GroupPtr&>::template Bind<&RoomChatUI::OnLeft>(this);
    if constexpr (Add) {
        rooms.OnChatMessage.Add(message);
        rooms.OnJoined.Add(joined);
        rooms.OnLeft.Add(left);
    } else {
        rooms.OnChatMessage.Remove(message);
        rooms.OnJoined.Remove(joined);
        rooms.OnLeft.Remove(left);
    }
}

void RoomChatUI::OnSceneStart() {
    GroupChatBaseUI::OnSceneStart();
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    Subscribe<true>();
    bound_ = true;
    if (manager->Rooms.Current) {
        // A room joined before this scene started raised its event too early for this object, so
        // the join is repeated by hand, ahead of its messages.
        OnJoined(manager->Rooms.Current);
        // Walking a copy keeps the loop valid even if the stored list changes while AddMessage
        // runs.
        const auto history = manager->Rooms.ChatMessages;
        for (const auto& message : history) {
            AddMessage(message);
        }
    }
}

void RoomChatUI::OnSceneDestroy() {
    GroupChatBaseUI::OnSceneDestroy();
    if (bound_ && LumioManager::HasInstanceCheck()) {
        Subscribe<false>();
        if (const auto& current = LumioManager::Inst()->Rooms.Current) {
            // The handlers are already off at this point, so a room that is still current is left
            // through a direct call.
            OnLeft(current);
        }
    }
    bound_ = false;
}

void RoomChatUI::SendText(const std::string& text) {
    LumioManager* manager = LumioManager::Inst();
    if (text.empty() || manager == nullptr || !manager->Rooms.Current) {
        return;
    }
    Lumio::Custom::RoomChatTextMessage message;
    const auto& filter = GameSettings::BadWordFilter();
    // Without a filter the text goes out unchanged.
    message.text = filter ? filter->Censor(text) : text;
    Push(*manager, manager->Rooms.Current->GroupId, message);
}

void RoomChatUI::SendVideo(const std::string& videoId) {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr || !manager->Rooms.Current) {
        return;
    }
    Lumio::Custom::RoomChatVideoMessage message;
    message.videoId = videoId;
    Push(*manager, manager->Rooms.Current->GroupId, message);
}

void RoomChatUI::SendTypingStarted() {
    LumioManager* manager = LumioManager::Inst();
    // Without a groupId there is nobody to notify, and the call does nothing.
    if (manager != nullptr && groupId) {
        manager->Client.Groups.PushToGroup(
            *groupId, Lumio::Custom::RoomChatTypingMessage(Lumio::Custom::TypingEvent::Started),
            Lumio::Shared::Queries::GroupMessageOptions::DoNotStore);
    }
}

void RoomChatUI::SendTypingCancelled() {
    LumioManager* manager = LumioManager::Inst();
    if (manager != nullptr && groupId) {
        manager->Client.Groups.PushToGroup(
            *groupId, Lumio::Custom::RoomChatTypingMessage(Lumio::Custom::TypingEvent::Canceled),
            Lumio::Shared::Queries::GroupMessageOptions::DoNotStore);
    }
}

// An empty name from the base counts as missing: if the base gives "" and the room status gives
// "Ana", the result is "Ana". With neither source the result is empty.
std::optional<std::string> RoomChatUI::GetPlayerName(const std::string& memberId) {
    if (auto name = GroupChatBaseUI::GetPlayerName(memberId); name && !name->empty()) {
        return name;
    }
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return std::nullopt;
    }
    if (const auto* status = manager->Rooms.GetMemberStatus(memberId); status && status->playerName) {
        return status->playerName;
    }
    return std::nullopt;
}

} // namespace Vorn::Game::Social

/*
 * Keeps one voice channel in step with the custom room. Joins, leaves, member changes and room
 * data changes all end in CheckState, which compares the room with the held channel and makes,
 * switches, replaces or destroys it. Because CheckState works from the current state and not from
 * the event, it can be called at any time and as often as needed.
 */
#include "social/voice/RoomVoiceChat.h"

#include "engine/core/Log.h"
#include "online/LumioManager.h"
#include "social/voice/RoomVoiceChannels.h"
#include "social/voice/TeamVoiceChat.h"
#include "social/voice/VoiceChannel.h"

namespace Vorn::Game::Social {

using Networking::LumioManager;

Networking::LumioRooms* RoomVoiceChat::Rooms() {
    LumioManager* manager = LumioManager::Inst();
    return manager == nullptr ? nullptr : &manager->Rooms;
}

void RoomVoiceChat::Start() {
    onJoined_ = Engine::Action<const GroupPtr&>::Bind<&RoomVoiceChat::OnJoined>(this);
    onLeft_ = Engine::Action<const GroupPtr&>::Bind<&RoomVoiceChat::OnLeft>(this);
    onRoom_ = Engine::Action<const Networking::LumioRooms::RoomPtr&>(
        [this](const Networking::LumioRooms::RoomPtr&) { CheckState(); });
    Networking::LumioRooms* rooms = Rooms();
    if (rooms == nullptr) {
        return;
    }
    rooms->OnJoined.Add(onJoined_);
    rooms->OnLeft.Add(onLeft_);
    bound_ = true;
    // Raises at once only when room data already exists; otherwise the first check waits for an
    // event.
    rooms->Room.AddListener(onRoom_, rooms->Room.Value ? Networking::ShouldRaise::True
                                                       : Networking::ShouldRaise::False);
    // The room may have been joined before this component started, and that OnJoined will not be
    // raised again for us.
    if (rooms->Current) {
        OnJoined(rooms->Current);
    }
}

void RoomVoiceChat::OnDestroy() {
    // At shutdown the backend manager can be gone first; then there is nothing to unsubscribe
    // from, but the member hook is still reset.
    if (bound_ && LumioManager::HasInstanceCheck()) {
        Networking::LumioRooms* rooms = Rooms();
        rooms->OnJoined.Remove(onJoined_);
        rooms->OnLeft.Remove(onLeft_);
        rooms->Room.RemoveListener(onRoom_);
    }
    members_.Reset();
    bound_ = false;
}

void RoomVoiceChat::OnJoined(const GroupPtr& group) {
    CheckState();
    members_.Follow(group);
}

void RoomVoiceChat::OnLeft(const GroupPtr& group) {
    members_.Forget(group);
    if (LumioManager::HasInstanceCheck()) {
        CheckState();
    }
}

void RoomVoiceChat::OnMembersChanged(const std::vector<std::string>&) {
    CheckState();
}

std::string RoomVoiceChat::GetChannelId() const {
    Networking::LumioRooms* rooms = Rooms();
    return rooms != nullptr && rooms->Current ? ChannelIdOf(rooms->Current->GroupId) : std::string();
}

void RoomVoiceChat::CheckState() {
    Networking::LumioRooms* rooms = Rooms();
    if (rooms == nullptr) {
        return;
    }
    const GroupPtr& room = rooms->Current;
    const std::string id = GetChannelId();
    // Covers a move between rooms with no empty state seen in between. Holding "R_1" in room
    // "R:2", the old channel is dropped here and the code below can make "R_2" in the same pass.
    if (room && channel && channel->ChannelId() != id) {
        Engine::Debug::LogError("RoomVoiceChat: the channel " + channel->ChannelId() + " should be " + id);
        channel->Destroy();
        channel.Reset();
    }
    if (room) {
        // Without room data voice counts as off, so a channel may be made inactive and switched on
        // by a later check.
        const bool voiceOn =
            rooms->Room.Value && rooms->Room.Value->voiceChat == Lumio::Shared::Models::VoiceChatOption::On;
        if (channel) {
            channel->SetIsActive(voiceOn);
        } else if (room->Members.Count() >= 2) {
            // Two members are needed only to make the channel. Join may return null, for instance
            // without a voice manager; channel then stays empty and the next check tries again.
            channel = RoomVoiceChannels::Join(room->GroupId, voiceOn);
        }
    } else if (channel) {
        channel->Destroy();
        channel.Reset();
    }
}

} // namespace Vorn::Game::Social

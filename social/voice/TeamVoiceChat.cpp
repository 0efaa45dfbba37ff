/*
 * Keeps one voice channel in step with the player's team. Start subscribes to the team events and
 * catches up with a team already joined; joins, leaves and member changes then lead to CheckState,
 * which decides from the current team and the held channel. Unlike the room's channel, this one
 * has no on/off setting and is active from the moment it is made.
 */
#include "social/voice/TeamVoiceChat.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "online/LumioManager.h"
#include "social/voice/VoiceChannel.h"
#include "social/voice/VoiceChatManager.h"

#include <algorithm>

namespace Vorn::Game::Social {

using Networking::LumioManager;

// "R:42" becomes "R_42"; RoomVoiceChannels relies on this result to recognise room channels by
// their prefix.
std::string ChannelIdOf(const std::string& groupId) {
    std::string id = groupId;
    std::replace(id.begin(), id.end(), ':', '_');
    return id;
}

void TeamVoiceChat::Start() {
    onJoined_ = Engine::Action<const GroupPtr&>::Bind<&TeamVoiceChat::OnJoined>(this);
    onLeft_ = Engine::Action<const GroupPtr&>::Bind<&TeamVoiceChat::OnLeft>(this);
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    manager->Teams.OnJoined.Add(onJoined_);
    manager->Teams.OnLeft.Add(onLeft_);
    // Records that the handlers were really added, so OnDestroy does not remove them when there
    // was no manager at Start.
    bound_ = true;
    if (manager->Teams.Current) {
        OnJoined(manager->Teams.Current);
    }
}

void TeamVoiceChat::OnDestroy() {
    if (bound_ && LumioManager::HasInstanceCheck()) {
        LumioManager* manager = LumioManager::Inst();
        manager->Teams.OnJoined.Remove(onJoined_);
        manager->Teams.OnLeft.Remove(onLeft_);
    }
    members_.Reset();
    bound_ = false;
}

void TeamVoiceChat::OnJoined(const GroupPtr& group) {
    CheckState();
    members_.Follow(group);
}

void TeamVoiceChat::OnLeft(const GroupPtr& group) {
    members_.Forget(group);
    // A leave can arrive while the backend manager is going away, so its presence is checked
    // before CheckState asks for it.
    if (LumioManager::HasInstanceCheck()) {
        CheckState();
    }
}

void TeamVoiceChat::OnMembersChanged(const std::vector<std::string>&) {
    CheckState();
}

std::string TeamVoiceChat::GetChannelId() const {
    LumioManager* manager = LumioManager::Inst();
    return manager != nullptr && manager->Teams.Current ? ChannelIdOf(manager->Teams.Current->GroupId)
                                                        : std::string();
}

void TeamVoiceChat::CheckState() {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    const GroupPtr& team = manager->Teams.Current;
    const std::string id = GetChannelId();
    if (team && channel && channel->ChannelId() != id) {
        Engine::Debug::LogError("TeamVoiceChat: the channel " + channel->ChannelId() + " should be " + id);
        return;
    }
    // The count matters only for making the channel. With one member nothing happens, the second
    // member's arrival makes it, and falling back to one keeps it until the team is gone.
    if (team && team->Members.Count() >= 2 && !channel) {
        VoiceChatManager* voice = VoiceChatManager::Inst();
        // Nothing is stored here, so a later check tries again once a voice manager exists.
        if (voice == nullptr) {
            return;
        }
        channel = voice->gameObject()->AddComponent<VoiceChannel>();
        channel->SetChannelId(id);
        channel->SetIsActive(true);
    } else if (!team && channel) {
        // Destroy leaves the channel and unregisters it; the reference is then cleared so the next
        // team starts with none.
        channel->Destroy();
        channel.Reset();
    }
}

} // namespace Vorn::Game::Social

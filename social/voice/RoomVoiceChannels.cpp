/*
 * Finds, makes, reuses and destroys the room's voice channel among the components on the voice
 * manager's object. It keeps no state of its own: the "R_" prefix of the channel id is what tells
 * a room channel from the team's.
 */
#include "social/voice/RoomVoiceChannels.h"

#include "engine/core/GameObject.h"
#include "social/voice/TeamVoiceChat.h"
#include "social/voice/VoiceChannel.h"
#include "social/voice/VoiceChatManager.h"

namespace Vorn::Game::Social {

namespace {

bool IsRoomChannel(const VoiceChannel& channel) {
    return channel.ChannelId().starts_with("R_");
}

} // namespace

VoiceChannel* RoomVoiceChannels::Find() {
    VoiceChatManager* manager = VoiceChatManager::Inst();
    if (manager == nullptr) {
        return nullptr;
    }
    for (VoiceChannel* channel : manager->gameObject()->GetComponents<VoiceChannel>()) {
        // A channel being destroyed stays on the object until the end of the frame. Without the
        // Destroying check, a Join right after a Leave would hand back the dying one.
        if (channel != nullptr && !channel->Destroying() && IsRoomChannel(*channel)) {
            return channel;
        }
    }
    return nullptr;
}

VoiceChannel* RoomVoiceChannels::Join(const std::string& roomGroupId, bool active) {
    VoiceChatManager* manager = VoiceChatManager::Inst();
    // "R:" alone is refused too, since it names no room.
    if (manager == nullptr || !roomGroupId.starts_with("R:") || roomGroupId.size() <= 2) {
        return nullptr;
    }
    const std::string id = ChannelIdOf(roomGroupId);
    VoiceChannel* channel = Find();
    // With "R_7" present, joining "R:42" gives the id "R_42", destroys the old channel and adds a
    // new one; joining "R:7" again only updates the flag.
    if (channel != nullptr && channel->ChannelId() != id) {
        channel->Destroy();
        channel = nullptr;
    }
    if (channel == nullptr) {
        channel = manager->gameObject()->AddComponent<VoiceChannel>();
        channel->SetChannelId(id);
    }
    channel->SetIsActive(active);
    return channel;
}

void RoomVoiceChannels::Leave() {
    if (VoiceChannel* channel = Find()) {
        channel->Destroy();
    }
}

} // namespace Vorn::Game::Social

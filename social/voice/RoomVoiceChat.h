#pragma once
// Puts the player in the custom room's voice channel: made once the room has two members, switched on or
// off by the room's voice setting at every check (also when the room shrinks to one), replaced when its
// id is not the room's, destroyed when the player leaves the room. Designer-placed. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "online/LumioRooms.h"
#include "social/voice/GroupMembersHook.h"

#include <string>
#include <vector>

namespace Vorn::Game::Social {

class VoiceChannel;

class RoomVoiceChat : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Social.RoomVoiceChat")
public:
    using GroupPtr = Networking::LumioRooms::GroupPtr;

    Engine::Ref<VoiceChannel> channel;

    RoomVoiceChat() = default;
    RoomVoiceChat& operator=(const RoomVoiceChat& other) {
        Engine::Behaviour::operator=(other);
        return *this;
    }

    /// The rooms module, or null without a backend manager.
    static Networking::LumioRooms* Rooms();
    void OnJoined(const GroupPtr& group);
    void OnLeft(const GroupPtr& group);
    void OnMembersChanged(const std::vector<std::string>& members);
    void CheckState();
    /// Empty outside a room.
    std::string GetChannelId() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool bound_ = false;
    GroupMembersHook members_{
        [this](const GroupMembersHook::Members& members) { OnMembersChanged(members); }};
    Engine::Action<const GroupPtr&> onJoined_, onLeft_;
    Engine::Action<const Networking::LumioRooms::RoomPtr&> onRoom_;
};

} // namespace Vorn::Game::Social

#pragma once
// Puts the player in the team's voice channel: a channel named after the team is made, switched on, once
// the team has two members, and destroyed when the player leaves the team. Designer-placed; the channel
// lives on the voice manager's object. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "online/LumioTeams.h"
#include "social/voice/GroupMembersHook.h"

#include <string>
#include <vector>

namespace Vorn::Game::Social {

class VoiceChannel;

/// The voice channel of a group: its id with every ":" replaced by "_".
std::string ChannelIdOf(const std::string& groupId);

class TeamVoiceChat : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Social.TeamVoiceChat")
public:
    using GroupPtr = Networking::LumioTeams::GroupPtr;

    Engine::Ref<VoiceChannel> channel;

    TeamVoiceChat() = default;
    TeamVoiceChat& operator=(const TeamVoiceChat& other) {
        Engine::Behaviour::operator=(other);
        return *this;
    }

    void OnJoined(const GroupPtr& group);
    void OnLeft(const GroupPtr& group);
    void OnMembersChanged(const std::vector<std::string>& members);
    void CheckState();
    /// Empty outside a team.
    std::string GetChannelId() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool bound_ = false;
    GroupMembersHook members_{
        [this](const GroupMembersHook::Members& members) { OnMembersChanged(members); }};
    Engine::Action<const GroupPtr&> onJoined_, onLeft_;
};

} // namespace Vorn::Game::Social

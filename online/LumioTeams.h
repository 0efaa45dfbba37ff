#pragma once
// The player's team: a backend group whose id begins "T:", in which friends gather in the lobby before
// they search for a match together. Team invites and join requests travel as direct messages that are not
// kept for offline users. Joining a room while in a team makes the player leave the team, after a leader
// has invited the other members into the room. Main thread only.

#include "lumio/client/DirectMessageInfo.h"
#include "lumio/schema/GamePayloadMessages.h"
#include "lumio/schema/MemberStatusMessages.h"
#include "online/LumioGroupModule.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace Vorn::Networking {

struct TeamGroupTraits {
    using Status = Lumio::Custom::TeamMemberStatusMessage;
    using ChatText = Lumio::Custom::TeamChatTextMessage;
    using ChatVideo = Lumio::Custom::TeamChatVideoMessage;
    using ChatTyping = Lumio::Custom::TeamChatTypingMessage;
    static constexpr std::string_view Prefix = "T:";
};

class LumioTeams : public LumioGroupModule<TeamGroupTraits> {
public:
    using Info = Lumio::Client::DirectMessageInfo;
    using GroupCallback = std::function<void(const GroupPtr&)>;

    static constexpr std::string_view TEAM_PREFIX = TeamGroupTraits::Prefix;
    static constexpr std::uint8_t MaxMembers = 3;

    Engine::Event<const Info&, const Lumio::Custom::TeamInviteMessage&> OnInvite;
    // An invitee declined.
    Engine::Event<const Info&, const Lumio::Custom::TeamInviteResponse&> OnInviteResponse;
    Engine::Event<const Info&, const Lumio::Custom::TeamJoinRequest&> OnJoinRequest;
    // The answer to a join request this client sent.
    Engine::Event<const Info&, const Lumio::Custom::TeamJoinResponse&> OnJoinResponse;

    // Users invited before a team existed; invited once the team is created.
    std::set<std::string> pendingInvites;

    // In a team: calls back at once with it. Otherwise the callback gets the new team, already Current.
    void Create(GroupCallback callback = {});
    // Leaves the current team first; a failure reaches both the caller and OnError.
    void Join(std::string groupId, GroupCallback callback = {},
              std::function<void(const Lumio::Shared::Queries::JoinGroupRequest&, const ErrorResponse&)>
                  onError = {});
    void Leave(std::function<void()> callback = {});
    void SendInvite(const std::string& userId);
    void RespondToInvite(const std::string& userId, const std::string& groupId, bool accepted);
    void SendJoinRequest(const std::string& userId);
    void SendJoinResponse(const std::string& userId, bool accept);

    void OnError(const ErrorResponse& error) override;
    void Destroy() override;

protected:
    void OnInitialize() override;

private:
    template <bool Add>
    void Subscribe();

    void OnTeamJoinResponse(const Info& info, const Lumio::Custom::TeamJoinResponse& msg);
    void OnRoomsJoined(const GroupPtr& room);
};

} // namespace Vorn::Networking

#pragma once
// Answers the room messages players send each other: invitations into a room, requests to join the
// player's room, and the refusals of both. A forced invitation (the team following its leader into a
// room) is honoured only from the player's team leader, or from one who led that team and left it just
// now; from anyone else it is an ordinary invitation. A sub-module of the room screen. Main thread.

#include "foundation/core/MonoModuleBase.h"
#include "online/LumioRooms.h"

#include <string>

namespace Vorn::Game::Social {

class RoomUI;

class RoomInvitesUI : public SharedUtility::MonoModuleBase<RoomUI> {
    ENGINE_TYPE("Vorn.Game.Social.RoomInvitesUI")
public:
    using Info = Networking::LumioRooms::Info;
    using GroupPtr = Networking::LumioRooms::GroupPtr;

    /// How long a team leader who left the team may still pull its members into a room.
    static constexpr float FormerLeaderWindow = 30.0f;

    RoomInvitesUI() = default;
    RoomInvitesUI& operator=(const RoomInvitesUI& other);

    void OnInvite(const Info& info, const Lumio::Custom::RoomInviteMessage& msg);
    void OnInviteResponse(const Info& info, const Lumio::Custom::RoomInviteResponse& resp);
    void OnJoinRequest(const Info& info, const Lumio::Custom::RoomJoinRequest& req);
    void OnJoinResponse(const Info& info, const Lumio::Custom::RoomJoinResponse& resp);

    /// Whether a forced invitation from this user may pull the player along.
    bool MayForce(const std::string& senderId) const;

    void Destroy() override;

protected:
    void OnInitialize() override;

private:
    template <bool Add>
    void Subscribe();
    void OnTeamLeaderChanged(const std::string& leader, const std::string& previous);
    void OnTeamLeft(const GroupPtr& team);

    std::string formerLeader_;
    float formerLeaderSince_ = 0.0f;
    bool bound_ = false;
};

} // namespace Vorn::Game::Social

/*
 * Declares a component with a handler and a stored action for each of four messages: the team
 * invite, the answer to it, the join request and the answer to that. A handler and its action take
 * the same two arguments, the sender's info and the message. The actions are members, so the
 * object that listens also owns what it listens with.
 */
#pragma once
// The receiving side of team invitations and join requests: popups with accept and reject, and the
// "rejected" toast for refused answers. Under do-not-disturb nothing shows and nothing is answered.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "lumio/client/DirectMessageInfo.h"
#include "lumio/schema/GamePayloadMessages.h"

#include <string>

namespace Vorn::Game::Menu {

class TeamInvitesUI : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.TeamInvitesUI")
public:
    using Info = Lumio::Client::DirectMessageInfo;

    TeamInvitesUI() = default;
    // Assignment copies the base part alone: the bound flag and the four actions belong to one
    // object and stay as they are in the target.
    TeamInvitesUI& operator=(const TeamInvitesUI& other) {
        Engine::Behaviour::operator=(other);
        return *this;
    }

    void OnInvite(const Info& sender, const Lumio::Custom::TeamInviteMessage& invite);
    void OnInviteResponse(const Info& sender, const Lumio::Custom::TeamInviteResponse& response);
    void OnJoinRequest(const Info& sender, const Lumio::Custom::TeamJoinRequest& request);
    void OnJoinResponse(const Info& sender, const Lumio::Custom::TeamJoinResponse& response);

    // The table is empty, so no designer data reaches this type.
    static const Engine::FieldTable& DesignerFields() {
        static const Engine::FieldTable table;
        return table;
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static std::string SenderName(const std::string& senderId);
    static bool DoNotDisturb();
    static void Rejected(const std::string& senderId);

    bool bound_ = false;
    Engine::Action<const Info&, const Lumio::Custom::TeamInviteMessage&> onInvite_;
    Engine::Action<const Info&, const Lumio::Custom::TeamInviteResponse&> onInviteResponse_;
    Engine::Action<const Info&, const Lumio::Custom::TeamJoinRequest&> onJoinRequest_;
    Engine::Action<const Info&, const Lumio::Custom::TeamJoinResponse&> onJoinResponse_;
};

} // namespace Vorn::Game::Menu

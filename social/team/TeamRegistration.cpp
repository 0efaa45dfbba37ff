/*
 * Registers the component types of the team screens by naming each one to the engine's type
 * registry. The friends types go first, since the team's invite list builds on them, and the whole
 * list runs a single time however often it is asked for.
 */
#include "social/team/TeamRegistration.h"

#include "engine/core/ComponentType.h"
#include "social/friends/FriendsRegistration.h"
#include "social/team/CreateTeamsUI.h"
#include "social/team/GroupChatEmojiUI.h"
#include "social/team/GroupChatMessageUI.h"
#include "social/team/JoinTeamWithCodeButton.h"
#include "social/team/LocalTeamMemberVisualizer.h"
#include "social/team/PotentialTeammateList.h"
#include "social/team/PotentialTeammateVisualizer.h"
#include "social/team/RemoteTeamMemberVisualizer.h"
#include "social/team/SelectedGameModeTeamController.h"
#include "social/team/TeamChatUI.h"
#include "social/team/TeamInvitesUI.h"
#include "social/team/TeammateInviteUI.h"

namespace Vorn::Game::Menu {

void RegisterTeamTypes() {
    // The initialiser of a function-local static runs on the first call alone, and later calls
    // skip it. A new team component belongs inside this lambda; outside it, it would be registered
    // again with each call.
    static const bool done = [] {
        // The invite list's rows are profile rows of the friends screen.
        RegisterFriendsTypes();
        Engine::ComponentType::Of<CreateTeamsUI>();
        Engine::ComponentType::Of<JoinTeamWithCodeButton>();
        Engine::ComponentType::Of<LocalTeamMemberVisualizer>();
        Engine::ComponentType::Of<RemoteTeamMemberVisualizer>();
        Engine::ComponentType::Of<SelectedGameModeTeamController>();
        Engine::ComponentType::Of<PotentialTeammateList>();
        Engine::ComponentType::Of<PotentialTeammateVisualizer>();
        Engine::ComponentType::Of<TeammateInviteUI>();
        Engine::ComponentType::Of<TeamInvitesUI>();
        Engine::ComponentType::Of<TeamChatUI>();
        Engine::ComponentType::Of<GroupChatMessageUI>();
        Engine::ComponentType::Of<GroupChatEmojiUI>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Game::Menu

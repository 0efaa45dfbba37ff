/*
 * Makes the room screens' component types known to the engine, after the widget, team and voice
 * types that those screens also use. All the work sits in one function that runs its body once per
 * process, however often it is called.
 */
#include "social/rooms/RoomsRegistration.h"

#include "engine/core/ComponentType.h"
#include "social/rooms/JoinRoomWithCodeButton.h"
#include "social/rooms/LockRoomUIButton.h"
#include "social/rooms/RoomActionsUI.h"
#include "social/rooms/RoomAddMemberUI.h"
#include "social/rooms/RoomAutobalance.h"
#include "social/rooms/RoomChatUI.h"
#include "social/rooms/RoomCreateUI.h"
#include "social/rooms/RoomGroupsUI.h"
#include "social/rooms/RoomInvitesUI.h"
#include "social/rooms/RoomListEntryUI.h"
#include "social/rooms/RoomListUI.h"
#include "social/rooms/RoomMemberOptionsUI.h"
#include "social/rooms/RoomMemberUI.h"
#include "social/rooms/RoomSearchUI.h"
#include "social/rooms/RoomSelectHeroUI.h"
#include "social/rooms/RoomSettingsUI.h"
#include "social/rooms/RoomTeamUI.h"
#include "social/rooms/RoomUI.h"
#include "social/rooms/RoomVisualizerUI.h"
#include "social/team/TeamRegistration.h"
#include "social/voice/VoiceRegistration.h"
#include "social/widgets/WidgetsRegistration.h"

namespace Vorn::Game::Social {

void RegisterRoomsTypes() {
    // The initialiser of a function-local static runs on the first call only, and the language
    // makes a second thread wait for it. Nothing called inside may come back to this function,
    // because re-entering an unfinished initialisation is undefined behaviour.
    static const bool done = [] {
        RegisterWidgetsTypes();
        // The room screen carries the team chat's emote picker, the invite rows and the voice mute panel.
        Menu::RegisterTeamTypes();
        RegisterSocialVoiceTypes();
        // Of is called here for its effect and the result is dropped. A new component of this
        // folder needs its own line in this list before a scene or template file can name it.
        Engine::ComponentType::Of<RoomCreateUI>();
        Engine::ComponentType::Of<RoomSettingsUI>();
        Engine::ComponentType::Of<RoomSearchUI>();
        Engine::ComponentType::Of<RoomListEntryUI>();
        Engine::ComponentType::Of<RoomListUI>();
        Engine::ComponentType::Of<JoinRoomWithCodeButton>();
        Engine::ComponentType::Of<RoomTeamUI>();
        Engine::ComponentType::Of<RoomMemberUI>();
        Engine::ComponentType::Of<RoomAddMemberUI>();
        Engine::ComponentType::Of<RoomMemberOptionsUI>();
        Engine::ComponentType::Of<RoomSelectHeroUI>();
        Engine::ComponentType::Of<RoomGroupsUI>();
        Engine::ComponentType::Of<RoomVisualizerUI>();
        Engine::ComponentType::Of<RoomActionsUI>();
        Engine::ComponentType::Of<RoomAutobalance>();
        Engine::ComponentType::Of<RoomInvitesUI>();
        Engine::ComponentType::Of<RoomChatUI>();
        Engine::ComponentType::Of<RoomUI>();
        Engine::ComponentType::Of<LockRoomUIButton>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Game::Social

#include "social/rooms/RoomsRegistration.h"

#include "engine/core/ComponentType.h"
#include "social/rooms/JoinRoomWithCodeButton.h"
#include "social/rooms/RoomCreateUI.h"
#include "social/rooms/RoomListEntryUI.h"
#include "social/rooms/RoomListUI.h"
#include "social/rooms/RoomSearchUI.h"
#include "social/rooms/RoomSettingsUI.h"
#include "social/widgets/WidgetsRegistration.h"

namespace Vorn::Game::Social {

void RegisterRoomsTypes() {
    static const bool done = [] {
        RegisterWidgetsTypes();
        Engine::ComponentType::Of<RoomCreateUI>();
        Engine::ComponentType::Of<RoomSettingsUI>();
        Engine::ComponentType::Of<RoomSearchUI>();
        Engine::ComponentType::Of<RoomListEntryUI>();
        Engine::ComponentType::Of<RoomListUI>();
        Engine::ComponentType::Of<JoinRoomWithCodeButton>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Game::Social

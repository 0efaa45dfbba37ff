#include "social/rooms/RoomsRegistration.h"

#include "engine/core/ComponentType.h"
#include "social/rooms/RoomCreateUI.h"
#include "social/rooms/RoomSettingsUI.h"
#include "social/widgets/WidgetsRegistration.h"

namespace Vorn::Game::Social {

void RegisterRoomsTypes() {
    static const bool done = [] {
        RegisterWidgetsTypes();
        Engine::ComponentType::Of<RoomCreateUI>();
        Engine::ComponentType::Of<RoomSettingsUI>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Game::Social

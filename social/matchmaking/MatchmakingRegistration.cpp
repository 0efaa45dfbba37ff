#include "social/matchmaking/MatchmakingRegistration.h"

#include "engine/core/ComponentType.h"
#include "social/matchmaking/ArenaSidePanelUI.h"
#include "social/matchmaking/EventsUI.h"
#include "social/matchmaking/PlayButton.h"
#include "social/matchmaking/SelectGameModeVisualizer.h"

namespace Vorn::Game::Social {

void RegisterMatchmakingTypes() {
    static const bool done = [] {
        Engine::ComponentType::Of<EventsUI>();
        Engine::ComponentType::Of<ArenaSidePanelUI>();
        Engine::ComponentType::Of<PlayButton>();
        Engine::ComponentType::Of<SelectGameModeVisualizer>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Game::Social

#include "social/matchmaking/MatchmakingRegistration.h"

#include "engine/core/ComponentType.h"
#include "netplay/MatchHandoffHooks.h"
#include "social/matchmaking/ArenaSidePanelUI.h"
#include "social/matchmaking/EventsUI.h"
#include "social/matchmaking/MatchmakingUI.h"
#include "social/matchmaking/PlayButton.h"
#include "social/matchmaking/SelectGameModeVisualizer.h"
#include "social/matchmaking/SelectGameModesButton.h"

namespace Vorn::Game::Social {

void RegisterMatchmakingTypes() {
    static const bool done = [] {
        Engine::ComponentType::Of<EventsUI>();
        Engine::ComponentType::Of<ArenaSidePanelUI>();
        Engine::ComponentType::Of<PlayButton>();
        Engine::ComponentType::Of<MatchmakingUI>();
        Engine::ComponentType::Of<SelectGameModesButton>();
        Engine::ComponentType::Of<SelectGameModeVisualizer>();
        // The local-match start picks among the lobby's selection.
        Networking::MatchHandoffHooks::selectedModes = [] {
            return std::vector<std::string>(EventsUI::SelectedGameEvents.begin(),
                                            EventsUI::SelectedGameEvents.end());
        };
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Game::Social

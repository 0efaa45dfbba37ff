/*
 * Asks the engine for the component type of the football classes once per process, after the arena
 * types are registered.
 */
#include "match/modes/football/FootballRegistration.h"

#include "engine/core/ComponentType.h"
#include "match/arena/ArenaTypes.h"
#include "match/modes/football/BallController.h"
#include "match/modes/football/BallTransform.h"
#include "match/modes/football/FootballFieldManager.h"
#include "match/modes/football/FootballModeEvents.h"
#include "match/modes/football/FootballModeManager.h"
#include "match/modes/football/Goalpost.h"
#include "match/modes/football/LocalTeamGoalpost.h"

namespace Vorn::Gameplay {

void RegisterFootballTypes() {
    // The lambda runs when the static is first initialised, which C++ does once even if several
    // threads call; later calls skip it. A new football component needs its own line here.
    static const bool done = [] {
        RegisterArenaTypes();
        Engine::ComponentType::Of<FootballModeManager>();
        Engine::ComponentType::Of<FootballModeEvents>();
        Engine::ComponentType::Of<FootballFieldManager>();
        Engine::ComponentType::Of<BallController>();
        Engine::ComponentType::Of<Goalpost>();
        Engine::ComponentType::Of<LocalTeamGoalpost>();
        Engine::ComponentType::Of<BallTransform>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Gameplay

#include "match/modes/football/FootballRegistration.h"

#include "engine/core/ComponentType.h"
#include "match/arena/ArenaTypes.h"
#include "match/modes/football/BallController.h"
#include "match/modes/football/BallFX.h"
#include "match/modes/football/BallTrajectoryFX.h"
#include "match/modes/football/BallTransform.h"
#include "match/modes/football/FootballFieldManager.h"
#include "match/modes/football/FootballModeEvents.h"
#include "match/modes/football/FootballModeManager.h"
#include "match/modes/football/Goalpost.h"
#include "match/modes/football/LocalTeamGoalpost.h"

namespace Vorn::Gameplay {

void RegisterFootballTypes() {
    static const bool done = [] {
        RegisterArenaTypes();
        Engine::ComponentType::Of<FootballModeManager>();
        Engine::ComponentType::Of<FootballModeEvents>();
        Engine::ComponentType::Of<FootballFieldManager>();
        Engine::ComponentType::Of<BallController>();
        Engine::ComponentType::Of<Goalpost>();
        Engine::ComponentType::Of<LocalTeamGoalpost>();
        Engine::ComponentType::Of<BallFX>();
        Engine::ComponentType::Of<BallFXPracticeMode>();
        Engine::ComponentType::Of<BallTransform>();
        Engine::ComponentType::Of<BallTrajectoryFX>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Gameplay

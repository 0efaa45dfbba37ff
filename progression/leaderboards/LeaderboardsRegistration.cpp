#include "progression/leaderboards/LeaderboardsRegistration.h"

#include "engine/core/ComponentType.h"
#include "progression/leaderboards/LeaderboardClient.h"
#include "progression/leaderboards/LeaderboardEntryVisualizer.h"
#include "progression/leaderboards/LeaderboardHistogram.h"
#include "progression/leaderboards/LeaderboardRewardVisualizer.h"

namespace Vorn::Game::Menu {

void RegisterLeaderboardTypes() {
    static const bool done = [] {
        Engine::ComponentType::Of<LeaderboardClient>();
        Engine::ComponentType::Of<LeaderboardEntryVisualizer>();
        Engine::ComponentType::Of<LeaderboardHistogram>();
        Engine::ComponentType::Of<LeaderboardRewardVisualizer>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Game::Menu

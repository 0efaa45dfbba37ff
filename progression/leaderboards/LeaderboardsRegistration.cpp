/*
 * Resolves the engine's ComponentType for the leaderboard components, the tabs as well as the
 * rows, histogram, client and manager. PeriodLeaderboardVisualizer is absent from the list because
 * it has pure virtual methods and no ENGINE_TYPE of its own; the tabs built on it are listed
 * instead.
 */
#include "progression/leaderboards/LeaderboardsRegistration.h"

#include "engine/core/ComponentType.h"
#include "progression/leaderboards/DailyLeaderboardVisualizer.h"
#include "progression/leaderboards/HeroLeaderboardVisualizer.h"
#include "progression/leaderboards/LeaderboardClient.h"
#include "progression/leaderboards/LeaderboardEntryVisualizer.h"
#include "progression/leaderboards/LeaderboardHistogram.h"
#include "progression/leaderboards/LeaderboardManager.h"
#include "progression/leaderboards/LeaderboardRewardVisualizer.h"
#include "progression/leaderboards/LeaderboardVisualizer.h"
#include "progression/leaderboards/LocalLeaderboardVisualizer.h"

namespace Vorn::Game::Menu {

void RegisterLeaderboardTypes() {
    // The initialiser of a local static runs once, on the first call, and a second thread arriving
    // meanwhile waits for it to finish. The returned true only gives the static a value to hold. A
    // new leaderboard component needs its own line in this lambda.
    static const bool done = [] {
        Engine::ComponentType::Of<DailyLeaderboardLabel>();
        Engine::ComponentType::Of<DailyLeaderboardVisualizer>();
        Engine::ComponentType::Of<MVPLeaderboardVisualizer>();
        Engine::ComponentType::Of<HeroLeaderboardVisualizer>();
        Engine::ComponentType::Of<LeaderboardHeroTab>();
        Engine::ComponentType::Of<LeaderboardClient>();
        Engine::ComponentType::Of<LeaderboardEntryVisualizer>();
        Engine::ComponentType::Of<LeaderboardHistogram>();
        Engine::ComponentType::Of<LeaderboardManager>();
        Engine::ComponentType::Of<LeaderboardRewardVisualizer>();
        Engine::ComponentType::Of<LeaderboardVisualizer>();
        Engine::ComponentType::Of<LocalLeaderboardVisualizer>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Game::Menu

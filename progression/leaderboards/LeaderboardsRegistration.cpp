#include "progression/leaderboards/LeaderboardsRegistration.h"

#include "engine/core/ComponentType.h"
#include "progression/leaderboards/LeaderboardClient.h"

namespace Vorn::Game::Menu {

void RegisterLeaderboardTypes() {
    static const bool done = [] {
        Engine::ComponentType::Of<LeaderboardClient>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Game::Menu

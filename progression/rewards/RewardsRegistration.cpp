#include "progression/rewards/RewardsRegistration.h"

#include "engine/core/ComponentType.h"
#include "progression/rewards/RewardManager.h"

namespace Vorn::Game::Menu {

void RegisterRewardsTypes() {
    static const bool done = [] {
        Engine::ComponentType::Of<RewardManager>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Game::Menu

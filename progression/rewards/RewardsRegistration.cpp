#include "progression/rewards/RewardsRegistration.h"

#include "engine/core/ComponentType.h"
#include "progression/rewards/RewardBackgroundAnimation.h"
#include "progression/rewards/RewardChestAnimation.h"
#include "progression/rewards/RewardManager.h"
#include "progression/rewards/SequentialDelayTweenManager.h"

namespace Vorn::Game::Menu {

void RegisterRewardsTypes() {
    static const bool done = [] {
        Engine::ComponentType::Of<RewardManager>();
        Engine::ComponentType::Of<RewardChestAnimation>();
        Engine::ComponentType::Of<RewardBackgroundAnimation>();
        Engine::ComponentType::Of<SequentialDelayTweenManager>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Game::Menu

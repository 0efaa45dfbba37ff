/*
 * Looks up the engine's component type of the rewards components in one place, once per run
 * however often RegisterRewardsTypes is called.
 */
#include "progression/rewards/RewardsRegistration.h"

#include "engine/core/ComponentType.h"
#include "progression/rewards/AutonomeInventoryItemVisualizer.h"
#include "progression/rewards/RewardBackgroundAnimation.h"
#include "progression/rewards/RewardBonusAnimation.h"
#include "progression/rewards/RewardChestAnimation.h"
#include "progression/rewards/RewardItemAnimation.h"
#include "progression/rewards/RewardManager.h"
#include "progression/rewards/RewardSummaryAnimation.h"
#include "progression/rewards/SequentialDelayTweenManager.h"
#include "progression/rewards/TheoreticalHeroVisualizer.h"
#include "progression/rewards/UniversalTheoreticalItemVisualizer.h"
#include "progression/rewards/VisualizerChildChestDescriptionText.h"
#include "progression/rewards/VisualizerChildImage.h"

namespace Vorn::Game::Menu {

void RegisterRewardsTypes() {
    // A function-local static is initialised only the first time control reaches it, so the lambda
    // runs once and later calls skip it. The stored value carries no information.
    static const bool done = [] {
        // Of is called for its effect; the results are dropped. A new rewards component belongs in
        // this list. RewardTracker is absent because it is a plain module that RewardManager
        // creates with make_unique, and RewardStage because it is abstract, leaving Next to its
        // subclasses.
        Engine::ComponentType::Of<RewardManager>();
        Engine::ComponentType::Of<RewardChestAnimation>();
        Engine::ComponentType::Of<RewardBackgroundAnimation>();
        Engine::ComponentType::Of<SequentialDelayTweenManager>();
        Engine::ComponentType::Of<RewardItemAnimation>();
        Engine::ComponentType::Of<RewardBonusAnimation>();
        Engine::ComponentType::Of<RewardSummaryAnimation>();
        Engine::ComponentType::Of<UniversalTheoreticalItemVisualizer>();
        Engine::ComponentType::Of<TheoreticalVisualizer>();
        Engine::ComponentType::Of<TheoreticalHeroVisualizer>();
        Engine::ComponentType::Of<TheoreticalEmoteVisualizer>();
        Engine::ComponentType::Of<AutonomeInventoryItemVisualizer>();
        Engine::ComponentType::Of<VisualizerChildImage>();
        Engine::ComponentType::Of<VisualizerChildChestDescriptionText>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Game::Menu

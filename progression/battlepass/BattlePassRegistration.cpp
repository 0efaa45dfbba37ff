/*
 * Makes the battle pass's component classes known to the engine by asking for the ComponentType of
 * each one in a single pass. The work hangs on a function-local static, so the first call does it
 * and later calls fall straight through.
 */
#include "progression/battlepass/BattlePassRegistration.h"

#include "engine/core/ComponentType.h"
#include "progression/battlepass/BattlePassExtraItemsVisualizer.h"
#include "progression/battlepass/BattlePassItemVisualizer.h"
#include "progression/battlepass/BattlePassKeyParticles.h"
#include "progression/battlepass/BattlePassManager.h"
#include "progression/battlepass/BattlePassNextItemSlider.h"
#include "progression/battlepass/BattlePassSummary.h"
#include "progression/battlepass/BattlePassSummaryItemVisualizer.h"
#include "progression/battlepass/BattlePassSummaryVisualizer.h"
#include "progression/battlepass/OffscreenClaimableBattlePassItemIndicator.h"
#include "progression/battlepass/UICollectItemsParticleFX.h"
#include "progression/battlepass/UIRewardsParticlesFlowController.h"

namespace Vorn::Game::Menu {

void RegisterBattlePassTypes() {
    // The language runs this initialiser once, even if two threads arrive together. The lambda
    // returns true only to give the static a value to hold, and the cast to void below keeps the
    // unused variable from raising a warning. A new component type belongs inside the lambda.
    static const bool done = [] {
        Engine::ComponentType::Of<BattlePassItemVisualizer>();
        Engine::ComponentType::Of<BattlePassExtraItemsVisualizer>();
        Engine::ComponentType::Of<BattlePassSummaryItemVisualizer>();
        Engine::ComponentType::Of<UICollectItemsParticleFX>();
        Engine::ComponentType::Of<BattlePassManager>();
        Engine::ComponentType::Of<BattlePassNextItemSlider>();
        Engine::ComponentType::Of<OffscreenClaimableBattlePassItemIndicator>();
        Engine::ComponentType::Of<BattlePassKeyParticles>();
        Engine::ComponentType::Of<BattlePassSummary>();
        Engine::ComponentType::Of<BattlePassSummaryVisualizer>();
        Engine::ComponentType::Of<UIRewardsParticlesFlowController>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Game::Menu

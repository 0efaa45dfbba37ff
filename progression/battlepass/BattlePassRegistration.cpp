#include "progression/battlepass/BattlePassRegistration.h"

#include "engine/core/ComponentType.h"
#include "progression/battlepass/BattlePassExtraItemsVisualizer.h"
#include "progression/battlepass/BattlePassItemVisualizer.h"
#include "progression/battlepass/BattlePassSummaryItemVisualizer.h"
#include "progression/battlepass/UICollectItemsParticleFX.h"

namespace Vorn::Game::Menu {

void RegisterBattlePassTypes() {
    static const bool done = [] {
        Engine::ComponentType::Of<BattlePassItemVisualizer>();
        Engine::ComponentType::Of<BattlePassExtraItemsVisualizer>();
        Engine::ComponentType::Of<BattlePassSummaryItemVisualizer>();
        Engine::ComponentType::Of<UICollectItemsParticleFX>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Game::Menu

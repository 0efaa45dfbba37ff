/*
 * Makes the trophy road's component types known to the engine in one call. A new component of this
 * feature needs its own line in the list.
 */
#include "progression/trophyroad/TrophyRoadRegistration.h"

#include "engine/core/ComponentType.h"
#include "progression/trophyroad/TrophyRoadFriend.h"
#include "progression/trophyroad/TrophyRoadItemVisualizer.h"
#include "progression/trophyroad/TrophyRoadManager.h"
#include "progression/trophyroad/TrophyRoadNextItemSlider.h"
#include "progression/trophyroad/TrophyRoadOffscreenTarget.h"
#include "progression/trophyroad/TrophyRoadPoint.h"
#include "progression/trophyroad/TrophyRoadTrophyParticles.h"

namespace Vorn::Game::Menu {

void RegisterTrophyRoadTypes() {
    // The initialiser of a function-local static runs once, even with concurrent first calls, so
    // repeated calls skip the list. The value itself carries no meaning.
    static const bool done = [] {
        Engine::ComponentType::Of<TrophyRoadItemVisualizer>();
        Engine::ComponentType::Of<TrophyRoadPoint>();
        Engine::ComponentType::Of<TrophyRoadFriend>();
        Engine::ComponentType::Of<TrophyRoadManager>();
        Engine::ComponentType::Of<TrophyRoadNextItemSlider>();
        Engine::ComponentType::Of<TrophyRoadOffscreenTarget>();
        Engine::ComponentType::Of<TrophyRoadTrophyParticles>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Game::Menu

/*
 * Names each concrete component type of the first-time-user flow to the engine's type registry, in
 * one function the program calls to make them known. The steps are listed beside the manager that
 * runs them and the overlay that plays their scenarios.
 */
#include "missions/ftue/FtueRegistration.h"

#include "engine/core/ComponentType.h"
#include "missions/ftue/FTUEChangeDisplayName.h"
#include "missions/ftue/FTUEClaimSteps.h"
#include "missions/ftue/FTUEDisableElements.h"
#include "missions/ftue/FTUEManager.h"
#include "missions/ftue/FTUEMatchSteps.h"
#include "missions/ftue/FTUEScenarioPickHero.h"
#include "missions/ftue/FTUEScenarioTutorial.h"
#include "missions/ftue/FTUEUnlockFirstHero.h"
#include "missions/ftue/FTUEUnlockUI.h"
#include "missions/ftue/FTUEUpgradeFirstCharacter.h"
#include "missions/ftue/UITutorialManager.h"

namespace Vorn::Gameplay::FTUE {

// A new step class needs its own line here. The shared base FTUEListScenario has none, while steps
// derived from it, such as FTUEUpgradeFirstCharacter, do.
void RegisterFtueTypes() {
    Engine::ComponentType::Of<FTUEManager>();
    Engine::ComponentType::Of<FTUEDisableElements>();
    Engine::ComponentType::Of<FTUEScenarioPickHero>();
    Engine::ComponentType::Of<FTUEScenarioTutorial>();
    Engine::ComponentType::Of<FTUEUnlockFirstHero>();
    Engine::ComponentType::Of<FTUEChangeDisplayName>();
    Engine::ComponentType::Of<FTUEPlayFirstMatch>();
    Engine::ComponentType::Of<FTUEClaimFirstTrophyRoadItem>();
    Engine::ComponentType::Of<FTUEPlaySecondMatch>();
    Engine::ComponentType::Of<FTUEClaimFirstBattlePassItem>();
    Engine::ComponentType::Of<FTUEUpgradeFirstCharacter>();
    Engine::ComponentType::Of<FTUEUnlockUI>();
    Engine::ComponentType::Of<FTUEPlayThirdMatch>();
    Engine::ComponentType::Of<UITutorialManager>();
}

} // namespace Vorn::Gameplay::FTUE

/*
 * Asks the engine for the component type of each tutorial class listed, purely for the effect of
 * the call, since the results are dropped. A new tutorial component that scenes or templates refer
 * to by name needs its own line here along with its include.
 */
#include "missions/tutorial/TutorialRegistration.h"

#include "engine/core/ComponentType.h"
#include "missions/tutorial/CoroutineTutorialTask.h"
#include "missions/tutorial/TutorialBrawlModeSimulator.h"
#include "missions/tutorial/TutorialEnemyMonolog.h"
#include "missions/tutorial/TutorialFightTask.h"
#include "missions/tutorial/TutorialManager.h"
#include "missions/tutorial/TutorialMonolog.h"
#include "missions/tutorial/TutorialMonologManager.h"
#include "missions/tutorial/TutorialPlayerPath.h"
#include "missions/tutorial/TutorialTask.h"
#include "missions/tutorial/TutorialTaskKnockOutAndKillEnemies.h"
#include "missions/tutorial/TutorialTaskMonologText.h"
#include "missions/tutorial/TutorialTaskSkipTutorial.h"
#include "missions/tutorial/TutorialTaskUseSuperAndKOEnemies.h"
#include "missions/tutorial/TutorialTaskWalkToPoint.h"

namespace Vorn::Gameplay::Tutorial {

void RegisterTutorialTypes() {
    Engine::ComponentType::Of<TutorialManager>();
    Engine::ComponentType::Of<TutorialTask>();
    Engine::ComponentType::Of<CoroutineTutorialTask>();
    Engine::ComponentType::Of<TutorialMonolog>();
    Engine::ComponentType::Of<TutorialMonologManager>();
    Engine::ComponentType::Of<TutorialEnemyMonolog>();
    Engine::ComponentType::Of<TutorialTaskWalkToPoint>();
    Engine::ComponentType::Of<TutorialTaskMonologText>();
    Engine::ComponentType::Of<TutorialTaskSkipTutorial>();
    Engine::ComponentType::Of<TutorialPlayerPath>();
    Engine::ComponentType::Of<TutorialBrawlModeSimulator>();
    // TutorialFightTask comes ahead of TutorialTaskKnockOutAndKillEnemies, which derives from it;
    // keep a base above its derived types when adding to the list.
    Engine::ComponentType::Of<TutorialFightTask>();
    Engine::ComponentType::Of<TutorialTaskKnockOutAndKillEnemies>();
    Engine::ComponentType::Of<TutorialTaskUseSuperAndKOEnemies>();
}

} // namespace Vorn::Gameplay::Tutorial

/*
 * Points static hooks of the mode classes at lambdas, so no behaviour is built until a mode calls
 * its hook, and each call makes a new object. The hooks keep their lambdas until something
 * overwrites them. Installing again merely assigns equivalent lambdas.
 */
#include "bots/modes/BotBehaviourRegistration.h"

#include "bots/AI_Controller.h"
#include "bots/modes/AI_BrawlBehaviour.h"
#include "bots/modes/AI_ChickenBehaviour.h"
#include "bots/modes/AI_CrownBehaviour.h"
#include "bots/modes/AI_FootballBehaviour.h"
#include "bots/modes/AI_RaceBehaviour.h"
#include "bots/modes/AI_SwimUnderTheWall.h"
#include "bots/modes/AI_WalkPointsPaintedInfo.h"
#include "engine/core/ComponentType.h"
#include "match/PlayerData.h"
#include "match/modes/brawl/BrawlModeManager.h"
#include "match/modes/chicken/ChickenModeManager.h"
#include "match/modes/crown/CrownBotFactory.h"
#include "match/modes/football/FootballModeManager.h"
#include "match/modes/race/RaceModeManager.h"

namespace Vorn::Gameplay {

void InstallBotBehaviours() {
    BrawlModeManager::BotBehaviourFactory = [] { return std::make_shared<AI_BrawlBehaviour>(); };
    RaceModeManager::BotBehaviourFactory = [] { return std::make_shared<AI_RaceBehaviour>(); };
    RaceModeManager::DisableBotController = [](PlayerData& player) {
        // A record without an AI_Controller is left alone. The controller is only disabled, so it
        // stays on the record.
        if (auto* bot = player.GetComponent<AI_Controller>()) {
            bot->SetEnabled(false);
        }
    };
    ChickenModeManager::BotBehaviourFactory = [] { return std::make_shared<AI_ChickenBehaviour>(); };
    CrownBotFactory::createBehaviour = [] { return std::make_shared<AI_CrownBehaviour>(); };
    FootballModeManager::BotBehaviourFactory = [] { return std::make_shared<AI_FootballBehaviour>(); };
}

// The results of Of are dropped, so the calls are made purely for their effect on the component
// type of each class.
void RegisterPaintBotTypes() {
    Engine::ComponentType::Of<AI_WalkPointsPaintedInfo>();
    Engine::ComponentType::Of<AI_SwimUnderTheWall>();
}

} // namespace Vorn::Gameplay

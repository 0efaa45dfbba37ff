#include "bots/modes/BotBehaviourRegistration.h"

#include "bots/modes/AI_BrawlBehaviour.h"
#include "bots/modes/AI_ChickenBehaviour.h"
#include "bots/modes/AI_CrownBehaviour.h"
#include "match/modes/brawl/BrawlModeManager.h"
#include "match/modes/chicken/ChickenModeManager.h"
#include "match/modes/crown/CrownBotFactory.h"

namespace Vorn::Gameplay {

void InstallBotBehaviours() {
    BrawlModeManager::BotBehaviourFactory = [] { return std::make_shared<AI_BrawlBehaviour>(); };
    ChickenModeManager::BotBehaviourFactory = [] { return std::make_shared<AI_ChickenBehaviour>(); };
    CrownBotFactory::createBehaviour = [] { return std::make_shared<AI_CrownBehaviour>(); };
}

} // namespace Vorn::Gameplay

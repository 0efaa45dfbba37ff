#include "bots/modes/BotBehaviourRegistration.h"

#include "bots/modes/AI_BrawlBehaviour.h"
#include "bots/modes/AI_FootballBehaviour.h"
#include "match/modes/brawl/BrawlModeManager.h"
#include "match/modes/football/FootballModeManager.h"

namespace Vorn::Gameplay {

void InstallBotBehaviours() {
    BrawlModeManager::BotBehaviourFactory = [] { return std::make_shared<AI_BrawlBehaviour>(); };
    FootballModeManager::BotBehaviourFactory = [] { return std::make_shared<AI_FootballBehaviour>(); };
}

} // namespace Vorn::Gameplay

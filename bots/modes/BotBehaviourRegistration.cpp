#include "bots/modes/BotBehaviourRegistration.h"

#include "bots/modes/AI_BrawlBehaviour.h"
#include "match/modes/brawl/BrawlModeManager.h"

namespace Vorn::Gameplay {

void InstallBotBehaviours() {
    BrawlModeManager::BotBehaviourFactory = [] { return std::make_shared<AI_BrawlBehaviour>(); };
}

} // namespace Vorn::Gameplay

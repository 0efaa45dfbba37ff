#include "bots/modes/BotBehaviourRegistration.h"

#include "bots/AI_Controller.h"
#include "bots/modes/AI_BrawlBehaviour.h"
#include "bots/modes/AI_RaceBehaviour.h"
#include "match/PlayerData.h"
#include "match/modes/brawl/BrawlModeManager.h"
#include "match/modes/race/RaceModeManager.h"

namespace Vorn::Gameplay {

void InstallBotBehaviours() {
    BrawlModeManager::BotBehaviourFactory = [] { return std::make_shared<AI_BrawlBehaviour>(); };
    RaceModeManager::BotBehaviourFactory = [] { return std::make_shared<AI_RaceBehaviour>(); };
    RaceModeManager::DisableBotController = [](PlayerData& player) {
        if (auto* bot = player.GetComponent<AI_Controller>()) {
            bot->SetEnabled(false);
        }
    };
}

} // namespace Vorn::Gameplay

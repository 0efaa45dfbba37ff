#include "bots/difficulty/DifficultyRegistration.h"

#include "bots/difficulty/AttackEventsHistory.h"
#include "bots/difficulty/DifficultyManager.h"
#include "bots/difficulty/MatchEventsHistory.h"
#include "bots/difficulty/MatchScenarioManager.h"
#include "bots/difficulty/MatchScenarioProvider.h"
#include "engine/core/ComponentType.h"
#include "netplay/MatchHandoffHooks.h"

namespace Vorn::Gameplay {

void RegisterDifficultyTypes() {
    static const bool done = [] {
        Engine::ComponentType::Of<AttackEventsHistory>();
        Engine::ComponentType::Of<MatchEventsHistory>();
        Engine::ComponentType::Of<DifficultyManager>();
        Engine::ComponentType::Of<MatchScenarioProvider>();
        Engine::ComponentType::Of<MatchScenarioManager>();
        return true;
    }();
    (void)done;
}

void InstallDifficultyHooks() {
    auto& hooks = Networking::MatchHandoffHooks::Get();
    hooks.finishedMatches = [] { return MatchEventsHistory::MatchesFinished.Value(); };
    hooks.teamMatchSceneHistory = [] { return MatchEventsHistory::SceneHistory(); };
}

} // namespace Vorn::Gameplay

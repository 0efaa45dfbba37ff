/*
 * Connects the difficulty code to the engine's component registry and to the match hand-off, which
 * reads the history through a small adapter over MatchEventsHistory.
 */
#include "bots/difficulty/DifficultyRegistration.h"

#include "bots/difficulty/AttackEventsHistory.h"
#include "bots/difficulty/DifficultyManager.h"
#include "bots/difficulty/MatchEventsHistory.h"
#include "bots/difficulty/MatchScenarioManager.h"
#include "bots/difficulty/MatchScenarioProvider.h"
#include "engine/core/ComponentType.h"
#include "netplay/MatchHandoffSeams.h"

namespace Vorn::Gameplay {

void RegisterDifficultyTypes() {
    // The static initialiser runs the registrations on the first call only; later calls do
    // nothing.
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

int DifficultyMatchHistory::FinishedMatches() {
    return MatchEventsHistory::MatchesFinished.Value();
}

// Newest first, and empty while the history file is still loading.
std::vector<std::string> DifficultyMatchHistory::TeamMatchSceneHistory() {
    return MatchEventsHistory::SceneHistory();
}

void InstallDifficultyHooks() {
    // Static, because the hand-off is given its address and may use it after this function
    // returns.
    static DifficultyMatchHistory history;
    Networking::IMatchHistory::Install(&history);
}

} // namespace Vorn::Gameplay

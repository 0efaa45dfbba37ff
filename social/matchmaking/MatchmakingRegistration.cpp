/*
 * Connects the mode selection to the rest of the program: component types go to the engine, and
 * two hooks let the local-match start ask for the selection and for excluded modes. The hooks look
 * their answers up when called, so registration may run before any mode is selected.
 */
#include "social/matchmaking/MatchmakingRegistration.h"

#include "engine/assets/Resources.h"
#include "engine/core/ComponentType.h"
#include "match/GameplaySettings.h"
#include "netplay/MatchHandoffHooks.h"
#include "social/matchmaking/ArenaSidePanelUI.h"
#include "social/matchmaking/EventsUI.h"
#include "social/matchmaking/MatchmakingUI.h"
#include "social/matchmaking/PlayButton.h"
#include "social/matchmaking/SelectGameModeVisualizer.h"
#include "social/matchmaking/SelectGameModesButton.h"

namespace Vorn::Game::Social {

// Null settings and an unknown mode both give false, so only an explicit flag keeps a mode out.
bool ModeDisablesLocalGame(const Gameplay::GameplaySettings* settings, const std::string& modeId) {
    const Gameplay::GameModeSettings* mode = settings != nullptr ? settings->GetMode(modeId) : nullptr;
    return mode != nullptr && mode->disableLocalGame;
}

void RegisterMatchmakingTypes() {
    // The initializer of a function-local static runs once; later calls find it done and neither
    // register again nor replace the hooks.
    static const bool done = [] {
        Engine::ComponentType::Of<EventsUI>();
        Engine::ComponentType::Of<ArenaSidePanelUI>();
        Engine::ComponentType::Of<PlayButton>();
        Engine::ComponentType::Of<MatchmakingUI>();
        Engine::ComponentType::Of<SelectGameModesButton>();
        Engine::ComponentType::Of<SelectGameModeVisualizer>();
        // The local-match start picks among the lobby's selection.
        Networking::MatchHandoffHooks::selectedModes = [] {
            // Returns a copy in set order, so the caller's list is unaffected by later toggles.
            return std::vector<std::string>(EventsUI::SelectedGameEvents.begin(),
                                            EventsUI::SelectedGameEvents.end());
        };
        // A mode the gameplay settings keep out of local matches is never picked for one.
        Networking::MatchHandoffHooks::modeDisablesLocalGame = [](const std::string& modeId) {
            const auto* settings = Engine::Resources::Load<Gameplay::GameplaySettings>(GameplaySettingsPath);
            const Gameplay::GameModeSettings* mode =
                settings != nullptr ? settings->GetMode(modeId) : nullptr;
            // If the settings fail to load, the mode counts as allowed.
            return mode != nullptr && mode->disableLocalGame;
        };
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Game::Social

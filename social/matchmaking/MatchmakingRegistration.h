#pragma once

#include <string>

namespace Vorn::Gameplay {
class GameplaySettings;
}

namespace Vorn::Game::Social {

/// Registers the component types of the mode selection, so scene and template files can name them.
/// Also hands the selected modes, and which of them the gameplay settings keep out of local matches, to the
/// local-match start. Safe to call more than once.
void RegisterMatchmakingTypes();

/// The gameplay settings asset whose modes say whether they may be played locally.
inline constexpr const char* GameplaySettingsPath = "Settings/GameplaySettings";

/// True when the settings hold the mode and keep it out of local matches.
bool ModeDisablesLocalGame(const Gameplay::GameplaySettings* settings, const std::string& modeId);

} // namespace Vorn::Game::Social

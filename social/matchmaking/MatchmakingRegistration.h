#pragma once

namespace Vorn::Game::Social {

/// Registers the component types of the mode selection, so scene and template files can name them.
/// Also hands the selected modes to the local-match start. Safe to call more than once.
void RegisterMatchmakingTypes();

} // namespace Vorn::Game::Social

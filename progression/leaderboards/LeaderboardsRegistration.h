#pragma once

namespace Vorn::Game::Menu {

/// Registers the leaderboard component types with the engine (once; later calls do nothing).
void RegisterLeaderboardTypes();

} // namespace Vorn::Game::Menu

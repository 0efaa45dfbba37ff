#pragma once

namespace Vorn::Game::Menu {

/// Registers the trophy road's component types with the engine (once; later calls do nothing).
void RegisterTrophyRoadTypes();

} // namespace Vorn::Game::Menu

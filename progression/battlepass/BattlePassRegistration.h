#pragma once

namespace Vorn::Game::Menu {

/// Registers the battle pass's component types with the engine (once; later calls do nothing).
void RegisterBattlePassTypes();

} // namespace Vorn::Game::Menu

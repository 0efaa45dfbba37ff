#pragma once
// Registers the wheelspin types with the engine's component registry (idempotent).

namespace Vorn::Game::Menu {

void RegisterWheelspinTypes();

} // namespace Vorn::Game::Menu

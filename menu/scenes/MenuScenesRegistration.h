#pragma once

namespace Vorn::Game::Menu {

/// Registers the menu scenes' component types with the engine; idempotent.
void RegisterMenuScenesTypes();

} // namespace Vorn::Game::Menu

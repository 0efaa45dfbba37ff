#pragma once
// Makes the main menu's component and asset types (toolkit included) known to the scene and template readers.

namespace Vorn::Game::Menu {

void RegisterMenuTypes();

} // namespace Vorn::Game::Menu

#pragma once
// Makes the menu toolkit's component and asset types known to the scene and template readers.

namespace Vorn::Game::Menu {

void RegisterMenuToolkitTypes();

} // namespace Vorn::Game::Menu

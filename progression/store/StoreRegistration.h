#pragma once

namespace Vorn::Game::Menu {

/// Registers the component types of the store's paying buttons and popups, so scene and template files can
/// name them. Safe to call more than once.
void RegisterStoreTypes();

} // namespace Vorn::Game::Menu

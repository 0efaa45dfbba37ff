#pragma once
// Registers the collection screens' component types with the engine (idempotent).

namespace Vorn::Game::Menu {

void RegisterCollectionTypes();

} // namespace Vorn::Game::Menu

#pragma once
// Registers the foundation storage's component types for scene and template files (once; again does
// nothing).

namespace Vorn::Game {

void RegisterStorageTypes();

} // namespace Vorn::Game

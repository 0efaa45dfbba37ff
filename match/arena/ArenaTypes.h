#pragma once
// Registers the arena objects' component types with their designer fields for scene and template files
// (once; again does nothing).

namespace Vorn::Gameplay {

void RegisterArenaTypes();

} // namespace Vorn::Gameplay

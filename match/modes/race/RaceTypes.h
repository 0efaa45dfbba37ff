#pragma once
// Registers the race's component types with their designer fields for scene and template files, and
// gives the respawn points the course's progress measure (once; again does nothing).

namespace Vorn::Gameplay {

void RegisterRaceTypes();

} // namespace Vorn::Gameplay

#pragma once
// The football's component types for scene and template files (once; again does nothing).

namespace Vorn::Gameplay {

void RegisterFootballTypes();

} // namespace Vorn::Gameplay

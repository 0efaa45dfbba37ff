#pragma once
// The practice mode's component types for scene and template files (once; again does nothing).

namespace Vorn::Gameplay {

void RegisterPracticeTypes();

} // namespace Vorn::Gameplay

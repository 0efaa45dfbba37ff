#pragma once
// Makes the match's component and settings types known to the scene and template readers, with their
// designer fields, so that arenas, mode templates and the gameplay settings load from files.

namespace Vorn::Gameplay {

void RegisterMatchTypes();

} // namespace Vorn::Gameplay

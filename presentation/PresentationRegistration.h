#pragma once
// Makes the presentation's component types known to the scene and template readers.

namespace Vorn::Gameplay {

void RegisterPresentationTypes();

} // namespace Vorn::Gameplay

#pragma once
// The chicken mode's component types, registered once for scenes, templates and the settings.

namespace Vorn::Gameplay {

void RegisterChickenTypes();

} // namespace Vorn::Gameplay

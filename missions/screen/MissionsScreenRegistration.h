#pragma once
// Registers the missions screen's component types with the engine's registry (once).

namespace Vorn::Gameplay::Missions {

void RegisterMissionsScreenTypes();

} // namespace Vorn::Gameplay::Missions

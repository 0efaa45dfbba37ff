#pragma once

namespace Vorn::Gameplay::Missions {

/// The missions' component types, for scenes and templates that name them.
void RegisterMissionsTypes();

} // namespace Vorn::Gameplay::Missions

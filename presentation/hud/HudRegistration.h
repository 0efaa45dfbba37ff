#pragma once

namespace Vorn::Gameplay::Hud {

/// The HUD chat's component types, for the arenas that place them.
void RegisterHudTypes();

} // namespace Vorn::Gameplay::Hud

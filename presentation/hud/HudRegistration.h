#pragma once

namespace Vorn::Gameplay::Hud {

/// The match HUD's component types, for the arenas that place them.
void RegisterHudTypes();

} // namespace Vorn::Gameplay::Hud

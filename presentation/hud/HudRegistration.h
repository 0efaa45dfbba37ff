#pragma once

namespace Vorn::Gameplay::Hud {

/// The match HUD's component types (and the localised texts its labels are), for the scenes that place it.
void RegisterHudTypes();

} // namespace Vorn::Gameplay::Hud

#pragma once
// Makes the hero overlays known to the scene and template readers.

namespace Vorn::Gameplay {

void RegisterOverlayTypes();

} // namespace Vorn::Gameplay

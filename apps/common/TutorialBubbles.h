#pragma once
// The first-time steps of the menu speak through the in-match tutorial's speech boxes: neither folder
// knows the other, so the programs join them here. Main thread.

namespace Vorn::Apps {

/// Installs the bubbles the first-time steps use; each answers from the scene's monolog manager, so a
/// scene without one has no bubbles.
void InstallTutorialBubbles();

} // namespace Vorn::Apps

#pragma once
// Registers the sound layer's component and asset types for scene and template files, and lets the UI
// elements play their sound actions through it (once; again does nothing).

namespace Vorn::UI {

void RegisterSoundTypes();

} // namespace Vorn::UI

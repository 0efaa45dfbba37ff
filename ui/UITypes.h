#pragma once
// Registers the UI framework's component types for scene and template files (once; again does nothing).

namespace Vorn::UI {

void RegisterUITypes();

} // namespace Vorn::UI

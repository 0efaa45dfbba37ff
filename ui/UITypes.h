#pragma once
// Registers the UI framework's component types for scene and template files and installs the UI
// operations the foundation calls (SharedUtility::UIServices); the apps call it at start. Again does
// nothing new.

namespace Vorn::UI {

void RegisterUITypes();

} // namespace Vorn::UI

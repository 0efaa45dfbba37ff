#pragma once
// Registers the gameplay foundation's component types for scene and template files (once; again does
// nothing).

namespace SharedUtility {

void RegisterFoundationGameplayTypes();

} // namespace SharedUtility

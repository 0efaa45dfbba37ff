#pragma once
// Registers the foundation core's component types for scene and template files (once; again does nothing).

namespace SharedUtility {

void RegisterFoundationCoreTypes();

} // namespace SharedUtility

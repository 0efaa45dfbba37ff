#pragma once
// Registers the asset-reference folder's component and settings asset types for scene and template files
// (once; again does nothing).

namespace SharedUtility {

void RegisterFoundationAssetTypes();

} // namespace SharedUtility

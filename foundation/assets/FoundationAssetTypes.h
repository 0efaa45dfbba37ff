#pragma once
// Registers this folder's component and settings asset types (asset references, networked images, video
// players, blob shadows, lightmap copy) for scene and template files (once; again does nothing).

namespace SharedUtility {

void RegisterFoundationAssetTypes();

} // namespace SharedUtility

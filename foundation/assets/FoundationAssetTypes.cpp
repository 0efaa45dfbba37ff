/*
 * Asks the engine for the type object of each component and settings asset listed, which registers
 * them for scene and template files.
 */
#include "foundation/assets/FoundationAssetTypes.h"

#include "engine/core/AssetType.h"
#include "engine/core/ComponentType.h"
#include "foundation/assets/AddressableReferences.h"
#include "foundation/assets/CopyLightmapFromRenderer.h"
#include "foundation/assets/DynamicSpriteShadowProjector.h"
#include "foundation/assets/NetworkRawImage.h"
#include "foundation/assets/ObjectScreenshotTaker.h"
#include "foundation/assets/SceneCachedReferences.h"
#include "foundation/assets/SpriteShadowProjector.h"
#include "foundation/assets/UIVideoPlayer.h"

namespace SharedUtility {

// Call this before loading a scene or template that uses these types. The results are dropped
// because the calls matter only for the registration. A new component type needs its own line
// here; settings assets go through AssetType instead.
void RegisterFoundationAssetTypes() {
    Engine::ComponentType::Of<SceneCachedReferences>();
    Engine::ComponentType::Of<EasyUI::NetworkExtension::NetworkRawImage>();
    Engine::ComponentType::Of<Vorn::Components::UIVideoPlayer>();
    Engine::ComponentType::Of<Vorn::Components::SpriteShadowProjector>();
    Engine::ComponentType::Of<DynamicSpriteShadowProjector>();
    Engine::ComponentType::Of<LightingTools::CopyLightmapFromRenderer>();
    Engine::ComponentType::Of<Vorn::Components::ObjectScreenshotTaker>();
    Engine::AssetType::Of<SpriteReferenceContainer>();
    Engine::AssetType::Of<VideoClipReferenceContainer>();
}

} // namespace SharedUtility

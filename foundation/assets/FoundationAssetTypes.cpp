#include "foundation/assets/FoundationAssetTypes.h"

#include "engine/core/AssetType.h"
#include "engine/core/ComponentType.h"
#include "foundation/assets/AddressableReferences.h"
#include "foundation/assets/SceneCachedReferences.h"

namespace SharedUtility {

void RegisterFoundationAssetTypes() {
    Engine::ComponentType::Of<SceneCachedReferences>();
    Engine::AssetType::Of<SpriteReferenceContainer>();
    Engine::AssetType::Of<VideoClipReferenceContainer>();
}

} // namespace SharedUtility

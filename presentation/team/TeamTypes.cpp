/*
 * Registers the preset as an asset type and the managers, looks and hero setters as component
 * types, so it has to run before a preset or scene that uses them is read. The test fixture calls
 * it after the engine's own types and before its first preset load.
 */
#include "presentation/team/TeamTypes.h"

#include "engine/core/AssetType.h"
#include "engine/core/ComponentType.h"
#include "presentation/team/HeroSetTeamGraphicsProperties.h"
#include "presentation/team/PlayerRendererComponents.h"
#include "presentation/team/TeamColorManager.h"
#include "presentation/team/TeamGraphicSwaps.h"
#include "presentation/team/TeamGraphicsManager.h"
#include "presentation/team/TeamGraphicsPreset.h"

namespace Vorn::Gameplay {

void RegisterTeamGraphicsTypes() {
    // The preset takes the asset registry because it is loaded by path through Resources::Load
    // rather than added to an object.
    Engine::AssetType::Of<TeamGraphicsPreset>();
    Engine::ComponentType::Of<TeamGraphicsManager>();
    Engine::ComponentType::Of<TeamColorManager>();
    Engine::ComponentType::Of<TeamGraphicSwapColor>();
    Engine::ComponentType::Of<TeamImageSwapSprite>();
    Engine::ComponentType::Of<TeamRendererSwapMaterial>();
    Engine::ComponentType::Of<HeroSetTeamGraphicsProperties>();
    Engine::ComponentType::Of<HeroSetTeamRendererProperties>();
    Engine::ComponentType::Of<PlayerRendererComponents>();
}

} // namespace Vorn::Gameplay

#include "presentation/team/TeamTypes.h"

#include "engine/core/AssetType.h"
#include "engine/core/ComponentType.h"
#include "presentation/team/TeamGraphicsManager.h"
#include "presentation/team/TeamGraphicsPreset.h"

namespace Vorn::Gameplay {

void RegisterTeamGraphicsTypes() {
    Engine::AssetType::Of<TeamGraphicsPreset>();
    Engine::ComponentType::Of<TeamGraphicsManager>();
}

} // namespace Vorn::Gameplay

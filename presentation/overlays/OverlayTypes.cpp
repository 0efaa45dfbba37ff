#include "presentation/overlays/OverlayTypes.h"

#include "engine/core/ComponentType.h"
#include "presentation/overlays/PlayerStatusDetailsUI.h"
#include "presentation/overlays/PlayerStatusUI.h"

namespace Vorn::Gameplay {

void RegisterOverlayTypes() {
    Engine::ComponentType::Of<PlayerStatusUI>();
    Engine::ComponentType::Of<PlayerStatusDetailsUI>();
}

} // namespace Vorn::Gameplay

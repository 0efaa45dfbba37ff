/*
 * Names each overlay component of this folder once in a ComponentType::Of call and drops the
 * result, so the calls matter only for their effect.
 */
#include "presentation/overlays/OverlayTypes.h"

#include "engine/core/ComponentType.h"
#include "presentation/overlays/LocalPlayerStatusUI.h"
#include "presentation/overlays/OffScreenIndicator.h"
#include "presentation/overlays/PlayerCanvasVisibilityCheck.h"
#include "presentation/overlays/PlayerDamagePopUI.h"
#include "presentation/overlays/PlayerReviveIndicator.h"
#include "presentation/overlays/PlayerSayBubbleUI.h"
#include "presentation/overlays/PlayerStatusDetailsUI.h"
#include "presentation/overlays/PlayerStatusUI.h"
#include "presentation/overlays/PlayerStatusUIStamina.h"

namespace Vorn::Gameplay {

// Has to run before a scene or template that contains one of these overlays is read. A new overlay
// class needs its header included above and a line of its own here.
void RegisterOverlayTypes() {
    Engine::ComponentType::Of<PlayerStatusUI>();
    Engine::ComponentType::Of<PlayerStatusDetailsUI>();
    Engine::ComponentType::Of<PlayerDamagePopUI>();
    Engine::ComponentType::Of<PlayerReviveIndicator>();
    Engine::ComponentType::Of<LocalPlayerStatusUI>();
    Engine::ComponentType::Of<PlayerStatusUIStamina>();
    Engine::ComponentType::Of<PlayerSayBubbleUI>();
    Engine::ComponentType::Of<PlayerCanvasVisibilityCheck>();
    Engine::ComponentType::Of<OffScreenIndicator>();
}

} // namespace Vorn::Gameplay

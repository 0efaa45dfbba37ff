/*
 * Calls ComponentType::Of once for each component type used by swimming, so a new type needs its
 * own line here.
 */
#include "paint/swim/SwimRegistration.h"

#include "engine/core/ComponentType.h"
#include "foundation/gameplay/LookAtTarget.h"
#include "paint/swim/PaintSwim.h"
#include "paint/swim/PaintSwimExitOverride.h"
#include "paint/swim/PaintSwimFX.h"
#include "paint/swim/PaintSwimSettingsProvider.h"
#include "paint/swim/PaintSwimSplatFX.h"
#include "paint/swim/WeaponSwimBodyLeanAnimator.h"

namespace Vorn::Gameplay::Weapons {

// The returned values are dropped; the calls are made for their effect alone.
void RegisterPaintSwimTypes() {
    Engine::ComponentType::Of<PaintSwim>();
    Engine::ComponentType::Of<PaintSwimSettingsProvider>();
    // The plain override is registered beside its line variant because it is a usable component
    // itself, not just a base class.
    Engine::ComponentType::Of<PaintSwimExitOverride>();
    Engine::ComponentType::Of<PaintSwimExitOverridePointOnLine>();
    Engine::ComponentType::Of<PaintSwimFX>();
    Engine::ComponentType::Of<PaintSwimSplatFX>();
    Engine::ComponentType::Of<WeaponSwimBodyLeanAnimator>();
    // The swimmer's ink tank turns to the camera.
    Engine::ComponentType::Of<Components::LookAtTarget>();
}

} // namespace Vorn::Gameplay::Weapons

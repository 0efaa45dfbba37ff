/*
 * Passes six weapon feedback component types to the engine's ComponentType::Of, one call per type,
 * and drops the results because the calls are made for their registering effect.
 */
#include "paint/presentation/feedback/FeedbackRegistration.h"

#include "engine/core/ComponentType.h"
#include "paint/presentation/feedback/WeaponMuzzleParticleFX.h"
#include "paint/presentation/feedback/WeaponProjectileSFX.h"
#include "paint/presentation/feedback/WeaponReticle.h"
#include "paint/presentation/feedback/WeaponReticleRenderer.h"
#include "paint/presentation/feedback/WeaponTrajectoryHitRenderer.h"
#include "paint/presentation/feedback/WeaponTrajectoryLineRenderer.h"

namespace Vorn::Gameplay::Weapons {

// Each type is named explicitly, so a new one that should be registered here needs its own line
// and its header included above.
void RegisterPaintFeedbackTypes() {
    Engine::ComponentType::Of<WeaponMuzzleParticleFX>();
    Engine::ComponentType::Of<WeaponProjectileSFX>();
    Engine::ComponentType::Of<WeaponReticle>();
    Engine::ComponentType::Of<WeaponReticleRenderer>();
    Engine::ComponentType::Of<WeaponTrajectoryLineRenderer>();
    Engine::ComponentType::Of<WeaponTrajectoryHitRenderer>();
}

} // namespace Vorn::Gameplay::Weapons

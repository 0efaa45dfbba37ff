/*
 * Runs through this folder's component classes and asks the engine for the type of each.
 */
#include "presentation/particles/ParticlesRegistration.h"

#include "engine/core/ComponentType.h"
#include "presentation/particles/GameplayParticles.h"
#include "presentation/particles/LocalPlayerMeshProperties.h"
#include "presentation/particles/NetworkedVFX.h"
#include "presentation/particles/PlayerParticles.h"
#include "presentation/particles/PlayerSkinnedMesh.h"
#include "presentation/particles/PlayerSkinnedMeshColorAnimator.h"
#include "presentation/particles/VisibilityHelpers.h"

namespace Vorn::Gameplay::Other {

// The values returned by Of are dropped, so the calls count only for what asking for a type does.
// Each class needs its own line here, as nothing in this function finds component classes by
// itself.
void RegisterParticleTypes() {
    Engine::ComponentType::Of<GameplayParticles>();
    Engine::ComponentType::Of<PlayerParticles>();
    Engine::ComponentType::Of<NetworkedVFX>();
    Engine::ComponentType::Of<PlayerSkinnedMesh>();
    Engine::ComponentType::Of<PlayerSkinnedMeshColorAnimator>();
    Engine::ComponentType::Of<LocalPlayerMeshProperties>();
    Engine::ComponentType::Of<FollowShadowProjector>();
    Engine::ComponentType::Of<DisableGraphicsOnEnable>();
    Engine::ComponentType::Of<ClearTrailRendererOnDisable>();
}

} // namespace Vorn::Gameplay::Other

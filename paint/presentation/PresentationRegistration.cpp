/*
 * Makes the paint presentation's component types known to the engine in one call, the splat parts
 * and their pool handle first, then the showcase weapon and its parts. The results of the calls
 * are dropped, as they are made for their effect on the type registry. The call has to come before
 * a template or scene that names one of these types is loaded.
 */
#include "paint/presentation/PresentationRegistration.h"

#include "engine/core/ComponentType.h"
#include "foundation/gameplay/PooledGameObject.h"
#include "paint/presentation/ShowcaseWeapon.h"
#include "paint/presentation/ShowcaseWeaponAttachBodyPart.h"
#include "paint/presentation/ShowcaseWeaponFollowBoneTransform.h"
#include "paint/presentation/ShowcaseWeaponHeroPhysics.h"
#include "paint/presentation/ShowcaseWeaponIgnoreColliders.h"
#include "paint/presentation/ShowcaseWeaponRendererVisibility.h"
#include "paint/presentation/ShowcaseWeaponRollerPhysics.h"
#include "paint/presentation/ShowcaseWeaponRotateRigidTowardsLocalPosition.h"
#include "paint/presentation/ShowcaseWeaponSetUpAligner.h"
#include "paint/presentation/SplatEffects.h"
#include "paint/presentation/SplatLooks.h"
#include "paint/presentation/SplatMotion.h"
#include "paint/presentation/SplatPaint.h"
#include "paint/presentation/SplatVisualizer.h"

namespace Vorn::Gameplay::Presentation {

// The list is kept by hand: a new component that templates name needs its own line here, as
// including its header registers nothing in this function.
void RegisterPaintPresentationTypes() {
    Engine::ComponentType::Of<SplatVisualizer>();
    Engine::ComponentType::Of<SplatScale>();
    Engine::ComponentType::Of<SplatExplosion>();
    Engine::ComponentType::Of<SplatGravity>();
    Engine::ComponentType::Of<SplatDecalPaint>();
    Engine::ComponentType::Of<SplatSpherePaint>();
    Engine::ComponentType::Of<SplatParticleSystem>();
    Engine::ComponentType::Of<SplatSFX>();
    Engine::ComponentType::Of<SplatRenderer>();
    Engine::ComponentType::Of<SplatBlendShape>();
    Engine::ComponentType::Of<SplatAlignParticlesToVelocity>();
    // Every splat template carries its pool handle.
    Engine::ComponentType::Of<PooledGameObject>();
    // The menu's showcase models name these types. Their shared base, ShowcaseWeaponComponent, is
    // not listed, so registering a part does not rest on a line for the base.
    Engine::ComponentType::Of<ShowcaseWeapon>();
    Engine::ComponentType::Of<ShowcaseWeaponRendererVisibility>();
    Engine::ComponentType::Of<ShowcaseWeaponFollowBoneTransform>();
    Engine::ComponentType::Of<ShowcaseWeaponIgnoreColliders>();
    Engine::ComponentType::Of<ShowcaseWeaponRotateRigidTowardsLocalPosition>();
    Engine::ComponentType::Of<ShowcaseWeaponDualHandedHeroPhysics>();
    Engine::ComponentType::Of<ShowcaseWeaponRightHandedHeroPhysics>();
    Engine::ComponentType::Of<ShowcaseWeaponAttachBodyPart>();
    Engine::ComponentType::Of<ShowcaseWeaponSetUpAligner>();
    Engine::ComponentType::Of<ShowcaseWeaponRollerPhysics>();
}

} // namespace Vorn::Gameplay::Presentation

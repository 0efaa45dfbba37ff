/*
 * Registers the component and asset types that hero templates refer to, then lists by name the
 * types that some programs read those templates without. It is one plain function with no state of
 * its own, so its whole effect lies in the engine's type tables. The first part works on C++ types
 * and needs their headers, whereas the second works on strings and needs none.
 */
#include "hero/HeroTypes.h"

#include "engine/assets/LeftOutTypes.h"
#include "engine/core/AssetType.h"
#include "engine/core/ComponentType.h"
#include "hero/AimDriver.h"
#include "hero/BodyPartController.h"
#include "hero/ChickenController.h"
#include "hero/ChickenObject.h"
#include "hero/ChickenTarget.h"
#include "hero/CollisionEnterListener.h"
#include "hero/Costume.h"
#include "hero/CostumeParts.h"
#include "hero/DeadlyCollider.h"
#include "hero/Hero.h"
#include "hero/HeroBonesSnapshot.h"
#include "hero/HeroChickenTarget.h"
#include "hero/HeroPhysicsScaler.h"
#include "hero/HeroPresentation.h"
#include "hero/HeroSkinTarget.h"
#include "hero/HeroSnapshotPlayer.h"
#include "hero/HeroTransformSyncher.h"
#include "hero/HeroVelocitySnapshotEffect.h"
#include "hero/HostileCollider.h"
#include "hero/HumanoidRagdollPreset.h"
#include "hero/InteractableObject.h"
#include "hero/RagdollMaker.h"
#include "hero/RedirectDamageToHeroBodyPart.h"
#include "hero/RigPose.h"
#include "hero/Skin.h"
#include "hero/SkinElement.h"
#include "hero/StatusHandler.h"
#include "hero/Superpower.h"

namespace Vorn::Character {

// Has to run before a hero template is read, since the reader knows only the types it has been
// told about. The results of the Of calls are dropped because making the call is the point. A new
// component used by the templates needs its own line here as well as its include above;
// registering a related type, such as ChickenTarget beside HeroChickenTarget, does not replace it.
void RegisterHeroTypes() {
    Engine::ComponentType::Of<Hero>();
    Engine::ComponentType::Of<AimDriver>();
    Engine::ComponentType::Of<DeadlyCollider>();
    Engine::ComponentType::Of<ChickenTarget>();
    Engine::ComponentType::Of<HeroChickenTarget>();
    Engine::ComponentType::Of<ChickenController>();
    Engine::ComponentType::Of<Gameplay::ChickenObject>();
    Engine::ComponentType::Of<MovingDeadlyCollider>();
    Engine::ComponentType::Of<HostileCollider>();
    Engine::ComponentType::Of<StatusHandler>();
    Engine::ComponentType::Of<PhysicsUtility::InteractableObject>();
    Engine::ComponentType::Of<PhysicsUtility::CollisionEnterListener>();
    Engine::ComponentType::Of<BodyPartController>();
    Engine::ComponentType::Of<RedirectDamageToHeroBodyPart>();
    Engine::ComponentType::Of<RagdollMaker>();
    Engine::ComponentType::Of<HeroTransformSyncher>();
    Engine::ComponentType::Of<HeroPhysicsScaler>();
    // RigPose and HumanoidRagdollPreset are data assets and not components on an object, so they
    // go through AssetType. Keep that distinction when adding a type to this list.
    Engine::AssetType::Of<RigPose>();
    Engine::AssetType::Of<HumanoidRagdollPreset>();
    Engine::ComponentType::Of<Superpower>();
    Engine::ComponentType::Of<PlayerStatusUI>();
    Engine::ComponentType::Of<PlayerParticles>();
    Engine::ComponentType::Of<PlayerRendererComponents>();
    Engine::ComponentType::Of<PlayerSkinnedMesh>();
    Engine::ComponentType::Of<LocalPlayerMeshProperties>();
    Engine::ComponentType::Of<Skin>();
    Engine::ComponentType::Of<SkinElement>();
    Engine::ComponentType::Of<SkinTarget>();
    Engine::ComponentType::Of<HeroSkinTarget>();
    Engine::ComponentType::Of<Costume>();
    Engine::ComponentType::Of<CostumeMeshRenderer>();
    Engine::ComponentType::Of<CostumeParticleSystem>();
    Engine::ComponentType::Of<CostumeSkinnedMeshRenderer>();
    Engine::ComponentType::Of<CostumeMeshRendererModifier>();
    Engine::ComponentType::Of<CostumeParticleSystemModifier>();
    Engine::ComponentType::Of<CostumeSkinnedRendererModifier>();
    Engine::ComponentType::Of<HeroBonesSnapshot>();
    Engine::ComponentType::Of<HeroSnapshotPlayer>();
    Engine::ComponentType::Of<HeroVelocitySnapshotEffect>();
    Engine::ComponentType::Of<PlayerSFX>();
    Engine::ComponentType::Of<LocalPlayerDirectionIndicator>();
    // The hero templates carry the paint swimmer's client effects, which programs without the paint
    // weapons do not link: those read the templates without them.
    for (const char* name :
         {"Vorn.Gameplay.Weapons.PaintSwimFX", "Vorn.Gameplay.Weapons.PaintSwimSplatFX",
          "Vorn.Gameplay.Weapons.WeaponSwimBodyLeanAnimator", "Vorn.Components.LookAtTarget"}) {
        // Names are passed as text because mentioning the classes themselves would require their
        // headers and pull their code into the link. The compiler therefore cannot check the
        // spelling: a renamed class must be changed here by hand, with its full dotted name.
        Engine::LeftOutTypes::Add(name);
    }
    // ...and the overlays over the head, the hero's sounds, its body's presentation, its ground shadow and
    // its particles, which only the match presentation links.
    for (const char* name : {"Vorn.Gameplay.PlayerStatusUI", "Vorn.Gameplay.PlayerStatusDetailsUI",
                             "Vorn.Gameplay.PlayerDamagePopUI", "Vorn.Gameplay.PlayerReviveIndicator",
                             "Vorn.Gameplay.PlayerStatusUIStamina", "Vorn.Gameplay.PlayerSayBubbleUI",
                             "Vorn.Gameplay.PlayerCanvasVisibilityCheck", "Vorn.Gameplay.Sound.PlayerSFX",
                             "Vorn.UI.SoundSource", "Vorn.Gameplay.PlayerRendererComponents",
                             "Vorn.Gameplay.Other.PlayerSkinnedMesh", "Vorn.Gameplay.FollowHeroBone",
                             "DynamicSpriteShadowProjector", "Vorn.Gameplay.Other.PlayerParticles"}) {
        // The same call serves both lists; they are kept apart only because different parts of the
        // game supply the types. An entry belongs in the list whose comment names the part that
        // links it.
        Engine::LeftOutTypes::Add(name);
    }
}

} // namespace Vorn::Character

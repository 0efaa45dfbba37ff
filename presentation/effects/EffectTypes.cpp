/*
 * Builds one fixed list of component types, the counterpart to the names in ClientEffectTypeNames.
 * The first call to RegisterEffectTypes does the work and later calls return the same vector. A
 * new effect needs its entry here and its name in that list, or the two stop matching.
 */
#include "presentation/effects/EffectTypes.h"

#include "engine/core/ComponentType.h"
#include "presentation/effects/AnimateUVTexture.h"
#include "presentation/effects/BallFX.h"
#include "presentation/effects/BallTrajectoryFX.h"
#include "presentation/effects/BillboardSignUVAnimator.h"
#include "presentation/effects/BrawlPointObjectFX.h"
#include "presentation/effects/ChickenRendering.h"
#include "presentation/effects/FeedbackVibrations.h"
#include "presentation/effects/GameplaySlowMotion.h"
#include "presentation/effects/GridSheetAnimator.h"
#include "presentation/effects/PathRenderer.h"
#include "presentation/effects/RooftopHelicopterFX.h"
#include "presentation/effects/ScrollUVTexture.h"
#include "presentation/effects/SlowMotionEffect.h"
#include "presentation/effects/SlowMotionHeroEffect.h"
#include "presentation/effects/SuperCoolEffect.h"
#include "presentation/effects/SuperCoolEffectOptions.h"
#include "presentation/effects/TransformVisuals.h"
#include "presentation/effects/TurbinePlantFX.h"
#include "presentation/effects/VehicleDangerSignBlinker.h"

namespace Vorn::Gameplay {

// The call must come before a scene or template that holds these effects is read, since the
// readers find a component by its registered type.
const std::vector<const Engine::ComponentType*>& RegisterEffectTypes() {
    // A function-local static is initialised once, on the first call, even if several threads
    // arrive together. The entries stand in the same order as ClientEffectTypeNames, from
    // AnimateUVTexture to FeedbackVibrations, which makes the two easy to compare by eye.
    static const std::vector<const Engine::ComponentType*> types{
        &Engine::ComponentType::Of<AnimateUVTexture>(),
        &Engine::ComponentType::Of<BillboardSignUVAnimator>(),
        &Engine::ComponentType::Of<GridSheetAnimator>(),
        &Engine::ComponentType::Of<ScrollUVTexture>(),
        &Engine::ComponentType::Of<ScrollUVTextureRawImage>(),
        &Engine::ComponentType::Of<PathRenderer>(),
        &Engine::ComponentType::Of<SpringRenderer>(),
        &Engine::ComponentType::Of<RooftopHelicopterFX>(),
        &Engine::ComponentType::Of<TurbinePlantFX>(),
        &Engine::ComponentType::Of<DrawLineBetweenTransforms>(),
        &Engine::ComponentType::Of<ConstantTransformRotation>(),
        &Engine::ComponentType::Of<FakeWheelController>(),
        &Engine::ComponentType::Of<VehicleDangerSignBlinker>(),
        &Engine::ComponentType::Of<BallFX>(),
        &Engine::ComponentType::Of<BallFXPracticeMode>(),
        &Engine::ComponentType::Of<BallTrajectoryFX>(),
        &Engine::ComponentType::Of<BrawlPointObjectFX>(),
        &Engine::ComponentType::Of<ChickenRendering>(),
        &Engine::ComponentType::Of<SlowMotionEffect>(),
        &Engine::ComponentType::Of<SlowMotionEffectNetworked>(),
        &Engine::ComponentType::Of<SlowMotionHeroEffect>(),
        &Engine::ComponentType::Of<HeroClonedBodyRig>(),
        &Engine::ComponentType::Of<GameplaySlowMotion>(),
        &Engine::ComponentType::Of<Other::SuperCoolEffect>(),
        &Engine::ComponentType::Of<Other::SuperCoolEffectOverride>(),
        &Engine::ComponentType::Of<Other::SuperCoolEffectOptions>(),
        &Engine::ComponentType::Of<FeedbackVibrations>(),
    };
    // The vector lives until the program ends, so callers may keep the reference; the pointers in
    // it are not theirs to delete.
    return types;
}

} // namespace Vorn::Gameplay

#pragma once
// The names under which scene and template files hold the client's effects (EffectTypes.h). A program
// without them (the dedicated server) declares these left out, so it loads the same arenas without making
// the effects; the effects' tests check that the list is exactly what RegisterEffectTypes registers. Names
// only, so that such a program reads this without linking the effects.

#include <array>
#include <string_view>

namespace Vorn::Gameplay {

inline constexpr auto ClientEffectTypeNames = std::to_array<std::string_view>({
    "Vorn.Gameplay.AnimateUVTexture",
    "Vorn.Gameplay.BillboardSignUVAnimator",
    "Vorn.Gameplay.GridSheetAnimator",
    "Vorn.Gameplay.ScrollUVTexture",
    "Vorn.Gameplay.ScrollUVTextureRawImage",
    "Vorn.Gameplay.PathRenderer",
    "Vorn.Gameplay.SpringRenderer",
    "Vorn.Gameplay.RooftopHelicopterFX",
    "Vorn.Gameplay.TurbinePlantFX",
    "Vorn.Gameplay.DrawLineBetweenTransforms",
    "Vorn.Gameplay.ConstantTransformRotation",
    "Vorn.Gameplay.FakeWheelController",
    "Vorn.Gameplay.VehicleDangerSignBlinker",
    "Vorn.Gameplay.BallFX",
    "Vorn.Gameplay.BallFXPracticeMode",
    "Vorn.Gameplay.BallTrajectoryFX",
    "Vorn.Gameplay.BrawlPointObjectFX",
    "Vorn.Gameplay.ChickenRendering",
    "Vorn.Gameplay.SlowMotionEffect",
    "Vorn.Gameplay.SlowMotionEffectNetworked",
    "Vorn.Gameplay.SlowMotionHeroEffect",
    "Vorn.Gameplay.HeroClonedBodyRig",
    "Vorn.Gameplay.GameplaySlowMotion",
    "Vorn.Gameplay.Other.SuperCoolEffect",
    "Vorn.Gameplay.Other.SuperCoolEffectOverride",
    "Vorn.Gameplay.Other.SuperCoolEffectOptions",
    "Vorn.Gameplay.FeedbackVibrations",
});

} // namespace Vorn::Gameplay

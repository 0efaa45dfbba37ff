// A hero's own particles from its template: each effect bound by its child's name, the ground read from the
// shadow's projector, the feet dust on both knees and the glow on both hands once the hero starts, and the
// healing sparkles shown and playing.

#include "engine/render/ParticleSystem.h"
#include "foundation/assets/DynamicSpriteShadowProjector.h"
#include "foundation/assets/FoundationAssetTypes.h"
#include "hero/HeroRenderBones.h"
#include "hero/tests/HeroSandbox.h"
#include "presentation/camera/CameraRegistration.h"
#include "presentation/particles/ParticlesRegistration.h"
#include "presentation/particles/PlayerParticles.h"

#include <gtest/gtest.h>
#include <string>

namespace Vorn::Character {
namespace {

// Registers its component types before the sandbox's own SetUp, so that they are known by the time
// a test spawns a hero from its template.
class HeroParticlesTemplateTest : public Testing::HeroSandbox {
protected:
    void SetUp() override {
        SharedUtility::RegisterFoundationAssetTypes(); // the projector
        Gameplay::RegisterCameraTypes();               // the shadow's pelvis follower
        Gameplay::Other::RegisterParticleTypes();
        HeroSandbox::SetUp();
    }
};

TEST_F(HeroParticlesTemplateTest, EveryEffectIsBoundByNameAndHungOnItsBones) {
    Hero* hero = SpawnHero(1);
    ASSERT_NE(hero, nullptr);
    auto* particles = hero->GetComponentInChildren<Gameplay::Other::PlayerParticles>(true);
    ASSERT_NE(particles, nullptr);
    // Half a second of running lets the hero start; the knee and hand parents checked further down
    // are set then, not by the spawn alone.
    Run(0.5f);

    EXPECT_EQ(particles->projector.Get(), hero->GetComponentInChildren<::DynamicSpriteShadowProjector>(true));
    // The name is used twice: as the label of a failure and as the name expected of the effect's
    // game object.
    struct Bound {
        Engine::ParticleSystem* system;
        const char* name;
    };
    for (const Bound& row : {Bound{particles->jumpGroundPuff.Get(), "jump_ground_puff"},
                             Bound{particles->runChangeDirection.Get(), "run_change_direction"},
                             Bound{particles->smokeContinuous.Get(), "smoke_continuous"},
                             Bound{particles->footprint.Get(), "footprint"},
                             Bound{particles->regenerationParticles.Get(), "regen"},
                             Bound{particles->starsParticles.Get(), "stars"},
                             Bound{particles->leftFeetStep.Get(), "left_feet_step"},
                             Bound{particles->rightFeetStep.Get(), "right_feet_step"}}) {
        // The rows share the same two checks, so without the trace a failure would not tell which
        // effect it was.
        SCOPED_TRACE(row.name);
        // Ends the test on an unbound effect, since the next line reads through the pointer.
        ASSERT_NE(row.system, nullptr);
        EXPECT_EQ(row.system->gameObject()->name(), row.name);
    }

    const auto bones = HeroRenderBones::Of(*hero);
    ASSERT_TRUE(bones);
    using Bone = HeroRenderBones::Bone;
    // Compares the direct parent, so dust hung anywhere else in the skeleton fails, even on a bone
    // below the knee.
    EXPECT_EQ(particles->leftFeetStep->transform()->parent(), (*bones)[Bone::LeftKnee]);
    EXPECT_EQ(particles->rightFeetStep->transform()->parent(), (*bones)[Bone::RightKnee]);
    // The two glows are not among the rows above, so they get their own null checks before they
    // are read.
    ASSERT_NE(particles->leftPowerPunch.Get(), nullptr);
    ASSERT_NE(particles->rightPowerPunch.Get(), nullptr);
    EXPECT_EQ(particles->leftPowerPunch->transform()->parent(), (*bones)[Bone::LeftHand]);
    EXPECT_EQ(particles->rightPowerPunch->transform()->parent(), (*bones)[Bone::RightHand]);
    EXPECT_FALSE(particles->leftPowerPunch->activeSelf()) << "no glow before a charge";
    EXPECT_FALSE(particles->rightPowerPunch->activeSelf());

    // Healing sparkles run from the start, while smoke and stars are bound above but must stay
    // still until something starts them.
    EXPECT_TRUE(particles->regenerationParticles->gameObject()->activeSelf());
    EXPECT_TRUE(particles->regenerationParticles->isPlaying());
    EXPECT_FALSE(particles->smokeContinuous->isPlaying()) << "a healthy hero does not smoke";
    EXPECT_FALSE(particles->starsParticles->isPlaying());
}

} // namespace
} // namespace Vorn::Character

// A hero's own particles: jumps and landings read from the shadow projector's ground ray, each signal at
// least the check interval after the last; the feet dust only on the ground; the power-punch glow on the
// hand the relay names, put out by a blow of the local player and by switching the effects off.

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/assets/DynamicSpriteShadowProjector.h"
#include "hero/DamageInfo.h"
#include "match/ModeEventsBase.h"
#include "presentation/particles/NetworkedVFX.h"
#include "presentation/particles/PlayerParticles.h"
#include "presentation/particles/tests/PresentedHeroes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Other {
namespace {

using Engine::Vector3;

class PlayerParticlesTest : public Testing::PresentedHeroesWorld {
protected:
    void SetUp() override {
        PresentedHeroesWorld::SetUp();
        Engine::GameObject* floor = Engine::GameObject::Create("floor");
        floor->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({20.0f, 1.0f, 20.0f});
        PlayerParticles::OnJumpedStart.Add(Engine::Action<PlayerParticles*>(
            [this](PlayerParticles*) { starts.push_back(Engine::Time::time()); }));
        PlayerParticles::OnJumpEnd.Add(Engine::Action<PlayerParticles*>(
            [this](PlayerParticles*) { ends.push_back(Engine::Time::time()); }));
    }

    /// The presented hero with its projector (the ground ray starts at the hero's feet) and its effects.
    PlayerParticles* Dressed(const Presented& presented) {
        Engine::GameObject* object = presented.hero->gameObject();
        auto* shadow = Engine::GameObject::Create("shadow", object->transform())
                           ->AddComponent<DynamicSpriteShadowProjector>();
        shadow->rayMaxDistance = 3.0f;
        shadow->raycastInterval = 0.0f;
        shadow->rayLayerMask = Engine::LayerMask(~0);
        auto* effects = Engine::GameObject::Create("effects", object->transform());
        auto system = [&](const std::string& name) {
            auto* made = Engine::GameObject::Create(name, effects->transform())
                             ->AddComponent<Engine::ParticleSystem>();
            made->main().playOnAwake = false;
            return made;
        };
        Engine::GameObject* left = Engine::GameObject::Create("left_power_punch", effects->transform());
        Engine::GameObject* right = Engine::GameObject::Create("right_power_punch", effects->transform());
        left->SetActive(false);
        right->SetActive(false);
        auto* particles = effects->AddComponent<PlayerParticles>();
        particles->projector = shadow;
        particles->jumpGroundPuff = system("jump_ground_puff");
        particles->leftFeetStep = system("left_feet_step");
        particles->rightFeetStep = system("right_feet_step");
        particles->leftPowerPunch = left;
        particles->rightPowerPunch = right;
        return particles;
    }
    static void Lift(const Presented& presented, float height) {
        presented.hero->transform()->SetPosition({0.0f, height, 0.0f});
    }

    std::vector<float> starts;
    std::vector<float> ends;
};

struct JumpCase {
    const char* name;
    /// How long the hero stays 0.7 above the ground between two stretches at 0.5.
    float airborne;
};

class JumpSignalTest : public PlayerParticlesTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpSignalTest, RisingPastTheJumpDistanceAndComingBackSignalsOnceEachAtLeastTheIntervalApart) {
    const JumpCase& c = GetParam();
    const Presented presented = HeroOn(1, 1, {});
    PlayerParticles* particles = Dressed(presented);
    Lift(presented, 0.5f);
    StepFor(0.5f);
    EXPECT_TRUE(starts.empty());
    EXPECT_FALSE(particles->IsJumping());
    EXPECT_TRUE(particles->leftFeetStep->isPlaying()) << "dust on the ground";
    Lift(presented, 0.7f);
    StepFor(c.airborne);
    Lift(presented, 0.5f);
    StepFor(1.0f);
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_GE(ends.front() - starts.front(), PlayerParticles::JumpCheckInterval - 1e-4f);
    EXPECT_LE(ends.front() - starts.front(),
              std::max(c.airborne, PlayerParticles::JumpCheckInterval) + 2 * Frame);
    EXPECT_FALSE(particles->IsJumping());
    EXPECT_TRUE(particles->jumpGroundPuff->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Jumps, JumpSignalTest,
                         ::testing::Values(JumpCase{"BackWithinTheIntervalIsSeenWhenTheGateOpens", 0.1f},
                                           JumpCase{"BackJustBeforeTheGateOpens", 0.35f},
                                           JumpCase{"BackAfterTheGateOpened", 0.6f},
                                           JumpCase{"ALongFlight", 1.5f}),
                         [](const ::testing::TestParamInfo<JumpCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(PlayerParticlesTest, SwitchedOffTheHeroSignalsNoJumpAndItsDustStops) {
    const Presented presented = HeroOn(1, 1, {});
    PlayerParticles* particles = Dressed(presented);
    Lift(presented, 0.5f);
    StepFor(0.3f);
    ASSERT_TRUE(particles->leftFeetStep->isPlaying());
    particles->SetDisabled(true);
    EXPECT_FALSE(particles->leftFeetStep->isEmitting());
    EXPECT_FALSE(particles->rightFeetStep->isEmitting());
    Lift(presented, 0.7f);
    StepFor(0.6f);
    Lift(presented, 0.5f);
    StepFor(0.6f);
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(ends.empty());
}

TEST_F(PlayerParticlesTest, TheGlowFollowsTheRelayForItsOwnHeroOnly) {
    const Presented own = HeroOn(1, 1, {});
    const Presented other = HeroOn(2, 2, {0.0f, 0.0f, 3.0f});
    PlayerParticles* particles = Dressed(own);
    NetworkedVFX::OnPowerPunchChange.Invoke(other.hero, true, Character::Side::Right);
    EXPECT_FALSE(particles->IsPowerPunching());
    NetworkedVFX::OnPowerPunchChange.Invoke(own.hero, true, Character::Side::Right);
    EXPECT_TRUE(particles->IsPowerPunching());
    EXPECT_TRUE(particles->rightPowerPunch->activeSelf());
    EXPECT_FALSE(particles->leftPowerPunch->activeSelf());
    NetworkedVFX::OnPowerPunchChange.Invoke(own.hero, true, Character::Side::Left);
    EXPECT_TRUE(particles->leftPowerPunch->activeSelf());
    EXPECT_FALSE(particles->rightPowerPunch->activeSelf());
    NetworkedVFX::OnPowerPunchChange.Invoke(own.hero, false, Character::Side::Right);
    EXPECT_FALSE(particles->IsPowerPunching());
    EXPECT_FALSE(particles->leftPowerPunch->activeSelf());
    EXPECT_FALSE(particles->rightPowerPunch->activeSelf());
}

TEST_F(PlayerParticlesTest, ABlowOfTheLocalPlayerOrSwitchingOffPutsTheGlowOut) {
    const Presented own = HeroOn(1, 1, {});
    const Presented puncher = HeroOn(2, 2, {0.0f, 0.0f, 3.0f});
    MakeLocal(own.record);
    PlayerParticles* particles = Dressed(puncher);
    const auto blow = static_cast<std::uint8_t>(Character::DamageType::LeftPunch);

    NetworkedVFX::OnPowerPunchChange.Invoke(puncher.hero, true, Character::Side::Left);
    ModeEventsBase::RaiseOnPlayerTookDamage(puncher.record, own.record, 5, blow, 0);
    EXPECT_TRUE(particles->leftPowerPunch->activeSelf()) << "someone else's blow";
    ModeEventsBase::RaiseOnPlayerTookDamage(own.record, puncher.record, 5, blow, 0);
    EXPECT_FALSE(particles->leftPowerPunch->activeSelf());
    EXPECT_FALSE(particles->IsPowerPunching());

    NetworkedVFX::OnPowerPunchChange.Invoke(puncher.hero, true, Character::Side::Right);
    particles->SetDisabled(true);
    EXPECT_FALSE(particles->rightPowerPunch->activeSelf());
}

TEST_F(PlayerParticlesTest, TheLocalInstanceIsTheOneOnTheLocallyControlledHero) {
    const Presented own = HeroOn(1, 1, {});
    const Presented other = HeroOn(2, 2, {0.0f, 0.0f, 3.0f});
    Dressed(other);
    PlayerParticles* mine = Dressed(own);
    EXPECT_EQ(PlayerParticles::Local(), nullptr);
    MakeLocal(own.record);
    EXPECT_EQ(PlayerParticles::Local(), mine);
    Engine::Object::DestroyImmediate(mine->gameObject());
    EXPECT_EQ(PlayerParticles::Local(), nullptr);
}

} // namespace
} // namespace Vorn::Gameplay::Other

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

// Both lists are filled through class-wide signals whose argument the handlers ignore, so a jump
// of any hero in the world would land in them. The tests that read them therefore present a single
// hero.
class PlayerParticlesTest : public Testing::PresentedHeroesWorld {
protected:
    // The world of the base class has to stand before the floor is made in it and before the
    // signals are watched.
    void SetUp() override {
        PresentedHeroesWorld::SetUp();
        Engine::GameObject* floor = Engine::GameObject::Create("floor");
        // The box is 1 high and centred at y = -0.5, so its top lies at y = 0. A height given to
        // Lift is thus the height of the hero above the ground.
        floor->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({20.0f, 1.0f, 20.0f});
        // The engine time of the signal is kept rather than a count, so that the tests can also
        // check the gap between start and end.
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
        // A reach of 3 covers the heights used here, 0.3 to 0.7, so the ray still meets the floor
        // while the hero is in the air.
        shadow->rayMaxDistance = 3.0f;
        shadow->raycastInterval = 0.0f;
        shadow->rayLayerMask = Engine::LayerMask(~0);
        auto* effects = Engine::GameObject::Create("effects", object->transform());
        // A system leaves this helper stopped and empty. When a test later finds it playing, the
        // component under test must have started it.
        auto system = [&](const std::string& name) {
            auto* made = Engine::GameObject::Create(name, effects->transform())
                             ->AddComponent<Engine::ParticleSystem>();
            made->main().playOnAwake = false;
            // It played on being made, before the setting.
            made->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
            return made;
        };
        // As the hero templates give them: one hand's glow and one foot's dust, the other side made from
        // them.
        Engine::GameObject* glow = Engine::GameObject::Create("power_punch", effects->transform());
        // The fields are filled in after the component has been added, so the tests let the world
        // step before they look at the pieces made from them.
        auto* particles = effects->AddComponent<PlayerParticles>();
        particles->projector = shadow;
        particles->jumpGroundPuff = system("jump_ground_puff");
        particles->leftFeetStep = system("feet_step");
        particles->leftPowerPunch = glow;
        particles->runChangeDirection = system("run_change_direction");
        particles->smokeContinuous = system("smoke_continuous");
        particles->footprint = system("footprint");
        particles->regenerationParticles = system("regen");
        particles->starsParticles = system("stars");
        // The stars begin hidden, so finding them active later shows that a health state switched
        // them on.
        particles->starsParticles->gameObject()->SetActive(false);
        return particles;
    }
    // Sets the whole position, x and z to 0 as well, and so suits a hero who stands at the origin.
    static void Lift(const Presented& presented, float height) {
        presented.hero->transform()->SetPosition({0.0f, height, 0.0f});
    }

    std::vector<float> starts;
    std::vector<float> ends;
};

struct JumpCase {
    // Becomes the test's name through the generator below, so it may hold letters and digits but
    // no spaces, and no two rows may share it.
    const char* name;
    /// How long the hero stays 0.7 above the ground between two stretches at 0.5.
    float airborne;
};

class JumpSignalTest : public PlayerParticlesTest, public ::testing::WithParamInterface<JumpCase> {};

// The jump distance lies between 0.5 and 0.7. The end signal comes at the later of two moments,
// the return to 0.5 and the opening of the gate one check interval after the start. A flight of
// 0.1 s therefore ends when the gate opens, and one of 1.5 s ends when the hero is back.
TEST_P(JumpSignalTest, RisingPastTheJumpDistanceAndComingBackSignalsOnceEachAtLeastTheIntervalApart) {
    const JumpCase& c = GetParam();
    const Presented presented = HeroOn(1, 1, {});
    PlayerParticles* particles = Dressed(presented);
    Lift(presented, 0.5f);
    // A hero resting 0.5 above the floor still counts as standing on it: no start is signalled and
    // the dust plays.
    StepFor(0.5f);
    EXPECT_TRUE(starts.empty());
    EXPECT_FALSE(particles->IsJumping());
    EXPECT_TRUE(particles->leftFeetStep->isPlaying()) << "dust on the ground";
    Lift(presented, 0.7f);
    StepFor(c.airborne);
    Lift(presented, 0.5f);
    StepFor(1.0f);
    // These two must stop the test on failure, because front() on an empty list below is
    // undefined.
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(ends.size(), 1u);
    // The small allowance takes up the rounding of two float times subtracted from each other.
    EXPECT_GE(ends.front() - starts.front(), PlayerParticles::JumpCheckInterval - 1e-4f);
    // Two frames of slack cover the steps that may pass before a change of height or an open gate
    // is noticed. For the 1.5 s row the limit is 1.5 s plus two frames.
    EXPECT_LE(ends.front() - starts.front(),
              std::max(c.airborne, PlayerParticles::JumpCheckInterval) + 2 * Frame);
    EXPECT_FALSE(particles->IsJumping());
    EXPECT_TRUE(particles->jumpGroundPuff->isPlaying());
}

// The first two rows return before the gate opens, so the interval sets the gap; in the last two
// the length of the flight sets it.
INSTANTIATE_TEST_SUITE_P(Jumps, JumpSignalTest,
                         ::testing::Values(JumpCase{"BackWithinTheIntervalIsSeenWhenTheGateOpens", 0.1f},
                                           JumpCase{"BackJustBeforeTheGateOpens", 0.35f},
                                           JumpCase{"BackAfterTheGateOpened", 0.6f},
                                           JumpCase{"ALongFlight", 1.5f}),
                         [](const ::testing::TestParamInfo<JumpCase>& row) {
                             return std::string(row.param.name);
                         });

// The switch has to silence both the running dust and the later jump signals, so the hero goes
// through a full rise and return after it.
TEST_F(PlayerParticlesTest, SwitchedOffTheHeroSignalsNoJumpAndItsDustStops) {
    const Presented presented = HeroOn(1, 1, {});
    PlayerParticles* particles = Dressed(presented);
    Lift(presented, 0.5f);
    StepFor(0.3f);
    // Without dust playing at this point, the checks after the switch would pass for nothing.
    ASSERT_TRUE(particles->leftFeetStep->isPlaying());
    particles->SetDisabled(true);
    // Emission is read here, not playback, so particles already in the air do not matter to the
    // check.
    EXPECT_FALSE(particles->leftFeetStep->isEmitting());
    EXPECT_FALSE(particles->rightFeetStep->isEmitting());
    // A rise to 0.7 for 0.6 s and back is the flight that signals a start and an end in the jump
    // test while the effects are on.
    Lift(presented, 0.7f);
    StepFor(0.6f);
    Lift(presented, 0.5f);
    StepFor(0.6f);
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(ends.empty());
}

// The relay is one class-wide event that carries the hero, so a component has to pick out the
// calls meant for its own hero.
TEST_F(PlayerParticlesTest, TheGlowFollowsTheRelayForItsOwnHeroOnly) {
    const Presented own = HeroOn(1, 1, {});
    const Presented other = HeroOn(2, 2, {0.0f, 0.0f, 3.0f});
    PlayerParticles* particles = Dressed(own);
    Step();
    NetworkedVFX::OnPowerPunchChange.Invoke(other.hero, true, Character::Side::Right);
    EXPECT_FALSE(particles->IsPowerPunching());
    NetworkedVFX::OnPowerPunchChange.Invoke(own.hero, true, Character::Side::Right);
    EXPECT_TRUE(particles->IsPowerPunching());
    EXPECT_TRUE(particles->rightPowerPunch->activeSelf());
    EXPECT_FALSE(particles->leftPowerPunch->activeSelf());
    // A change of hand comes without an off call in between, and the right glow must still go out,
    // so that one hand glows at a time.
    NetworkedVFX::OnPowerPunchChange.Invoke(own.hero, true, Character::Side::Left);
    EXPECT_TRUE(particles->leftPowerPunch->activeSelf());
    EXPECT_FALSE(particles->rightPowerPunch->activeSelf());
    // The off call names the right hand while the left one glows. Both must be dark afterwards:
    // off does not depend on the side.
    NetworkedVFX::OnPowerPunchChange.Invoke(own.hero, false, Character::Side::Right);
    EXPECT_FALSE(particles->IsPowerPunching());
    EXPECT_FALSE(particles->leftPowerPunch->activeSelf());
    EXPECT_FALSE(particles->rightPowerPunch->activeSelf());
}

// The particles sit on the hero of the other player, not on the local one. What puts the glow out
// is who strikes the blow, and not whose hand glows.
TEST_F(PlayerParticlesTest, ABlowOfTheLocalPlayerOrSwitchingOffPutsTheGlowOut) {
    const Presented own = HeroOn(1, 1, {});
    const Presented puncher = HeroOn(2, 2, {0.0f, 0.0f, 3.0f});
    MakeLocal(own.record);
    PlayerParticles* particles = Dressed(puncher);
    Step();
    // The damage event carries its type as a plain byte.
    const auto blow = static_cast<std::uint8_t>(Character::DamageType::LeftPunch);

    NetworkedVFX::OnPowerPunchChange.Invoke(puncher.hero, true, Character::Side::Left);
    ModeEventsBase::RaiseOnPlayerTookDamage(puncher.record, own.record, 5, blow, 0);
    EXPECT_TRUE(particles->leftPowerPunch->activeSelf()) << "someone else's blow";
    // The local player is now the aggressor and the glowing hero the victim, and the glow goes
    // out.
    ModeEventsBase::RaiseOnPlayerTookDamage(own.record, puncher.record, 5, blow, 0);
    EXPECT_FALSE(particles->leftPowerPunch->activeSelf());
    EXPECT_FALSE(particles->IsPowerPunching());

    // The glow is lit again so that switching off has something to put out.
    NetworkedVFX::OnPowerPunchChange.Invoke(puncher.hero, true, Character::Side::Right);
    particles->SetDisabled(true);
    EXPECT_FALSE(particles->rightPowerPunch->activeSelf());
}

TEST_F(PlayerParticlesTest, TheLocalInstanceIsTheOneOnTheLocallyControlledHero) {
    const Presented own = HeroOn(1, 1, {});
    const Presented other = HeroOn(2, 2, {0.0f, 0.0f, 3.0f});
    // The hero who stays remote is dressed first, so an answer that merely took the first instance
    // made would fail.
    Dressed(other);
    PlayerParticles* mine = Dressed(own);
    // With two instances but no local player yet, there is no local instance to return.
    EXPECT_EQ(PlayerParticles::Local(), nullptr);
    MakeLocal(own.record);
    EXPECT_EQ(PlayerParticles::Local(), mine);
    // The object is gone as soon as this call returns, so the answer can be checked without a
    // step.
    Engine::Object::DestroyImmediate(mine->gameObject());
    EXPECT_EQ(PlayerParticles::Local(), nullptr);
}

TEST_F(PlayerParticlesTest, TheOtherSidesDustAndGlowAreMadeFromTheGivenOnesAndHungOnTheBones) {
    const Presented presented = HeroOn(1, 1, {});
    PlayerParticles* particles = Dressed(presented);
    Step();
    // Both pieces are made by the component and are dereferenced below, so the test must stop here
    // if one is missing.
    ASSERT_TRUE(particles->rightFeetStep);
    ASSERT_TRUE(particles->rightPowerPunch);
    // One row for each piece: the name it must carry, the bone it must hang on and its place
    // relative to that bone.
    const struct {
        Engine::Transform* piece;
        const char* name;
        Character::HeroRenderBones::Bone bone;
        Vector3 at;
    } placed[] = {
        {particles->leftFeetStep->transform(),
         "left_feet_step",
         Character::HeroRenderBones::LeftKnee,
         {0, 0.1f, 0}},
        {particles->rightFeetStep->transform(),
         "right_feet_step",
         Character::HeroRenderBones::RightKnee,
         {0, 0.1f, 0}},
        {particles->leftPowerPunch->transform(),
         "left_power_punch",
         Character::HeroRenderBones::LeftHand,
         {0, 0.05f, 0}},
        {particles->rightPowerPunch->transform(),
         "right_power_punch",
         Character::HeroRenderBones::RightHand,
         {0, 0.05f, 0}},
    };
    for (const auto& p : placed) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.piece->gameObject()->name(), p.name);
        EXPECT_EQ(p.piece->parent(), presented.Bone(p.bone));
        EXPECT_EQ(p.piece->localPosition(), p.at);
    }
    EXPECT_FALSE(particles->leftPowerPunch->activeSelf());
    EXPECT_FALSE(particles->rightPowerPunch->activeSelf());
    // The regeneration system already plays without any healing. The healing test below therefore
    // counts its particles instead of asking whether it plays.
    EXPECT_TRUE(particles->regenerationParticles->isPlaying());
}

struct TurnCase {
    const char* name;
    /// The hero's run over each 0.2 s check after standing still.
    std::vector<Vector3> steps;
    // Dust starts over the whole run, the one for setting off included.
    int dusts;
};

class TurnDustTest : public PlayerParticlesTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnDustTest, StartingToRunOrTurningSharplyRaisesDustRunningStraightDoesNot) {
    const TurnCase& c = GetParam();
    const Presented presented = HeroOn(1, 1, {});
    PlayerParticles* particles = Dressed(presented);
    // A height of 0.3 keeps the feet below the 0.5 that still counts as ground, and the half
    // second at rest makes the first step a start from standing.
    Lift(presented, 0.3f);
    StepFor(0.5f);
    int dusts = 0;
    // Has to begin where Lift put the hero, or the first frame would add a jump in position to the
    // run.
    Vector3 feet{0.0f, 0.3f, 0.0f};
    for (const Vector3& step : c.steps) {
        // Steadily over the check's four frames.
        for (int i = 0; i < 4; ++i) {
            feet = feet + step * 0.25f;
            presented.hero->transform()->SetPosition(feet);
            Step();
            if (particles->runChangeDirection->isPlaying()) {
                ++dusts;
                // Stopped and cleared once counted, or the same dust would be counted again in the
                // next frame.
                particles->runChangeDirection->Stop(true,
                                                    Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
            }
        }
    }
    EXPECT_EQ(dusts, c.dusts);
}

// A step of 0.1 in 0.2 s is 0.5 units a second and counts as running. A step of 0.05 is 0.25 units
// a second, and even its right-angle turn raises nothing.
INSTANTIATE_TEST_SUITE_P(
    Runs, TurnDustTest,
    ::testing::Values(TurnCase{"StartFromStanding", {{0.1f, 0, 0}}, 1},
                      TurnCase{"KeepsRunningStraight", {{0.1f, 0, 0}, {0.1f, 0, 0}, {0.1f, 0, 0}}, 1},
                      TurnCase{"TurnsAtARightAngle", {{0.1f, 0, 0}, {0.1f, 0, 0}, {0, 0, 0.1f}}, 2},
                      TurnCase{"TurnsBack", {{0.1f, 0, 0}, {-0.1f, 0, 0}}, 2},
                      TurnCase{"TooSlowToCount", {{0.05f, 0, 0}, {0, 0, 0.05f}}, 0}),
    [](const ::testing::TestParamInfo<TurnCase>& row) { return std::string(row.param.name); });

TEST_F(PlayerParticlesTest, AKnockOutSmokesStarsShowWhileUnconsciousAndOnlyTheLocalHeroSparklesOnHealing) {
    const Presented own = HeroOn(1, 1, {});
    const Presented other = HeroOn(2, 2, {0.0f, 0.0f, 3.0f});
    MakeLocal(own.record);
    PlayerParticles* mine = Dressed(own);
    PlayerParticles* theirs = Dressed(other);
    Step();
    // The aggressor comes first and the victim second, so the smoke belongs to the other hero.
    ModeEventsBase::OnPlayerKnockedOut.Invoke(own.record, other.record, 3, 0);
    EXPECT_TRUE(theirs->smokeContinuous->isPlaying());
    EXPECT_FALSE(mine->smokeContinuous->isPlaying());

    ModeEventsBase::RaiseOnHealthStateChange(other.hero->Character(), Character::HealthState::Unconscious);
    EXPECT_TRUE(theirs->starsParticles->gameObject()->activeSelf());
    EXPECT_FALSE(mine->starsParticles->gameObject()->activeSelf());
    ModeEventsBase::RaiseOnHealthStateChange(other.hero->Character(), Character::HealthState::Healthy);
    EXPECT_FALSE(theirs->starsParticles->gameObject()->activeSelf());

    // The system may already hold particles of its own, so the gain is measured against this
    // count. No step runs before the comparison, so time cannot change it.
    const int before = mine->regenerationParticles->particleCount();
    // Of the three changes, a gain and a loss of the local hero and a gain of the other, the first
    // alone adds a particle.
    ModeEventsBase::RaiseOnHealthChange(own.hero->Character(), 60, 10);
    ModeEventsBase::RaiseOnHealthChange(own.hero->Character(), 50, -10);
    ModeEventsBase::RaiseOnHealthChange(other.hero->Character(), 60, 10);
    EXPECT_EQ(mine->regenerationParticles->particleCount(), before + 1);
    EXPECT_EQ(theirs->regenerationParticles->particleCount(), 0);
}

} // namespace
} // namespace Vorn::Gameplay::Other

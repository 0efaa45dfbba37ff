// The ice ball: its client call's bytes, the target it picks, what a use costs, the freeze's timeline on the
// authority and what shortens or ends it, in each role of the authority.

#include "engine/core/Testing.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "hero/AimDriver.h"
#include "hero/DamageInfo.h"
#include "hero/HeroRenderBones.h"
#include "netcode/NetworkReader.h"
#include "netcode/NetworkWriter.h"
#include "netcode/RemoteCalls.h"
#include "supers/WorldEvents.h"
#include "supers/targeted/IceBall.h"
#include "supers/targeted/IceBallProperties.h"
#include "supers/targeted/IceBallTargetController.h"
#include "supers/targeted/TargetedUse.h"
#include "supers/tests/SuperWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

using Character::DamageType;
using Character::Hero;
using Engine::Vector3;
using Testing::CaseName;

/// One physics step, and the frame's length in the test world: phase changes are seen within these.
constexpr float StepLength = 0.02f;
// StepUntil looks at the state between frames, so a change due at time t may be noticed as late as
// t + 0.05 + 0.02 s. The phase tests below use that sum as their upper bound.
constexpr float FrameLength = 0.05f;

/// A table row's name.
class IceBallTest : public Testing::SuperWorld {
protected:
    void TearDown() override {
        // These three are static and would carry over into the next test. Resetting them here also
        // covers a test that an ASSERT cut short. The ignored heroes belong to this test's world,
        // so the list is emptied before the base class takes that world down.
        Character::AimDriver::IgnoredHeroes.clear();
        Character::Superpower::IsHeadless = false;
        WorldEvents::Reset();
        SuperWorld::TearDown();
    }

    // The missing-Super check is an EXPECT because ASSERT can't be used in a function that returns
    // a value. The hero comes back either way. Level 3 is the deep variant, with a longer sustain
    // and damage at impact.
    Hero* Penguin(std::uint8_t controller, std::uint8_t team, const Vector3& feet, int level = 0) {
        Hero* hero = HeroAt(controller, team, "h_penguin", feet, level);
        EXPECT_NE(IceBallOf(hero), nullptr);
        return hero;
    }
    Hero* Enemy(std::uint8_t controller, std::uint8_t team, const Vector3& feet) {
        return HeroAt(controller, team, "h_alien", feet);
    }
    /// A hero of a bot's record.
    Hero* BotAt(std::uint8_t controller, std::uint8_t team, const std::string& heroId, const Vector3& feet) {
        PlayerData* record = Player(controller, team, heroId);
        // The flag is set before HeroAt creates the hero, so whatever asks the record during the
        // spawn already sees a bot.
        record->GetComponent<Gameplay::Testing::FixedBackend>()->bot = true;
        EXPECT_TRUE(record->IsBot());
        return HeroAt(record, feet);
    }

    // Null when the hero's Super is of another kind, which is what Penguin checks for.
    static IceBall* IceBallOf(const Hero* hero) { return dynamic_cast<IceBall*>(SuperOf(hero)); }
    // Null until the hero has been frozen once, since the controller is made by the first freeze.
    // Tests use that null as proof that nobody touched the hero.
    static IceBallTargetController* ControllerOf(const Hero* hero) {
        return hero != nullptr ? Targeted::ControllerOf<IceBallTargetController>(*hero) : nullptr;
    }
    static float BreastDistance(const Hero* a, const Hero* b) {
        return Vector3::Distance(*a->BreastPosition(), *b->BreastPosition());
    }
    /// Charges the attacker and presses its Super; the game time of the frame that used it.
    float Use(Hero* attacker) {
        // Refilled before each use, so a second use in the same test doesn't depend on the 60
        // energy the first one left. It also means that an energy of 100 after Use proves nothing
        // was paid.
        Charge(attacker);
        // A press right after the last one's release would be no new press.
        Step();
        PressSuper(attacker);
        return Engine::Time::time();
    }
    /// A hit of that kind by `aggressor` on the authority.
    static void Hit(Hero* aggressor, Hero* victim, DamageType type) {
        victim->Status()->AddDamage(
            Character::DamageInfo(aggressor, type, Character::DamageFlags::None, 1.0f));
    }
    // The default of 200 frames is 10 s of game time, more than the longest freeze here: 0.06 +
    // 0.5 + 0.5 + 5.5 = 6.56 s for a deep ball from 6 m.
    bool StepUntilState(IceBallTargetController* controller, FreezeState state, int frames = 200) {
        return StepUntil([&] { return controller->State() == state; }, frames);
    }
};

TEST_F(IceBallTest, RpcFreezeCarriesTheNetIdPacked) {
    Netcode::NetworkWriter writer;
    Netcode::RemoteCalls::WriteArguments(writer, std::uint32_t{300});
    // Values up to 240 fit in one byte. 300 is 60 past that, so it takes two: 241 + 60 / 256 =
    // 0xF1, then 60 % 256 = 0x3C.
    EXPECT_EQ(writer.ToArray(), (std::vector<std::uint8_t>{0xF1, 0x3C}));
}

TEST_F(IceBallTest, PropertiesReadFromTheCatalogAndUnusableValuesFallBack) {
    Hero* shallow = Penguin(1, 1, {0, 0, 0});
    // Level 3 is compared with level 0 to show that the numbers follow the hero's level: one more
    // second of sustain, and half the attack value as damage where level 0 has none.
    Hero* deep = Penguin(2, 1, {3, 0, 0}, 3);
    EXPECT_FLOAT_EQ(IceBallOf(shallow)->Props.sustainDuration, 4.5f);
    EXPECT_FLOAT_EQ(IceBallOf(shallow)->Props.freezeDamage, 0.0f);
    EXPECT_FLOAT_EQ(IceBallOf(deep)->Props.sustainDuration, 5.5f);
    EXPECT_FLOAT_EQ(IceBallOf(deep)->Props.freezeDamage, 0.5f);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    IceBallProperties props;
    // Zero is finite but still unusable here, because the flight time is a distance divided by
    // this speed.
    props.projectileSpeed = 0.0f;
    props.attackDuration = inf;
    props.sustainDuration = nan;
    // A usable value among broken ones shows that Sanitise repairs field by field and doesn't
    // reset the whole struct.
    props.reduceDurationPerDamage = 2.0f;
    props.iterativeDamageInterval = -inf;
    props.Sanitise();
    // Comparing with a fresh struct instead of literals keeps the test valid when a default is
    // retuned.
    const IceBallProperties defaults;
    EXPECT_FLOAT_EQ(props.projectileSpeed, defaults.projectileSpeed) << "no flight time without a speed";
    EXPECT_FLOAT_EQ(props.attackDuration, defaults.attackDuration);
    EXPECT_FLOAT_EQ(props.sustainDuration, defaults.sustainDuration);
    EXPECT_FLOAT_EQ(props.iterativeDamageInterval, defaults.iterativeDamageInterval);
    EXPECT_FLOAT_EQ(props.reduceDurationPerDamage, 2.0f) << "a finite value stays";
}

struct TimelineCase {
    const char* name;
    Vector3 targetFeet;
    // Seconds from the use to the impact, the full freeze and the break. For 6 m: 0.06 cast delay
    // + 6 / 12 flight = 0.56, + 0.5 = 1.06, + 4.5 = 5.56. For half a metre the flight is held at
    // 0.15, which gives 0.21, 0.71 and 5.21.
    float nominalImpact, nominalFull, nominalBreak;
};

class IceBallTimelineTest : public IceBallTest, public ::testing::WithParamInterface<TimelineCase> {};

TEST_P(IceBallTimelineTest, PhasesFollowTheBreastDistance) {
    const TimelineCase& c = GetParam();
    Hero* attacker = Penguin(1, 1, {0, 0, 0});
    Hero* target = Enemy(2, 2, c.targetFeet);
    std::vector<float> impacts;
    std::optional<Vector3> impactAt;
    // Records each impact instead of setting a flag, so a second raise of the event would show up
    // in the count at the end.
    auto onFreeze = [&](const Vector3& position, float radius) {
        impacts.push_back(Engine::Time::time());
        impactAt = position;
        EXPECT_FLOAT_EQ(radius, 2.0f);
    };
    WorldEvents::OnFreezeEvent.Add(onFreeze);

    // Measured before the use, because the bodies may shift once the frames run, while the flight
    // time is fixed when the ball is cast.
    const float distance = BreastDistance(attacker, target);
    const float used = Use(attacker);
    IceBallTargetController* controller = ControllerOf(target);
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(controller->IsFrozen());
    EXPECT_FLOAT_EQ(controller->ProjectileCastTime(), used + 0.06f);
    const float flight = controller->FreezeTime() - controller->ProjectileCastTime();
    // The ball flies at 12 m/s but takes at least 0.15 s, so all distances under 12 * 0.15 = 1.8 m
    // have the same flight time.
    EXPECT_NEAR(flight, std::max(distance / 12.0f, 0.15f), 0.01f);
    // The later phase ends are already set at the moment of use, each as an offset from the one
    // before. That is why they can be compared here before any phase has run.
    EXPECT_FLOAT_EQ(controller->AttackTime() - controller->FreezeTime(), 0.5f);
    EXPECT_FLOAT_EQ(controller->SustainTime() - controller->AttackTime(), 4.5f);
    // The placements stand the breasts as far apart as the case says.
    EXPECT_NEAR(controller->FreezeTime() - used, c.nominalImpact, 0.02f);
    EXPECT_NEAR(controller->AttackTime() - used, c.nominalFull, 0.02f);
    EXPECT_NEAR(controller->SustainTime() - used, c.nominalBreak, 0.02f);

    ASSERT_TRUE(StepUntilState(controller, FreezeState::Attack));
    ASSERT_EQ(impacts.size(), 1u);
    EXPECT_GE(impacts[0], controller->FreezeTime());
    // The handler notes the time itself while the event is raised, so one physics step is the
    // whole allowance. The later phases are noticed between frames and get a frame more.
    EXPECT_LT(impacts[0], controller->FreezeTime() + StepLength + 1e-4f);
    // The impact position was taken inside the frame and the breast is read after it, so some
    // movement in between is allowed for.
    EXPECT_NEAR(Vector3::Distance(*impactAt, *target->BreastPosition()), 0.0f, 0.3f);

    ASSERT_TRUE(StepUntilState(controller, FreezeState::Sustain));
    const float full = Engine::Time::time();
    EXPECT_GE(full, controller->AttackTime());
    EXPECT_LT(full, controller->AttackTime() + FrameLength + StepLength);
    // The target must still be unable to move once the attack phase is over, or it could walk off
    // during the sustain.
    EXPECT_GT(target->Movement.disableUntil, full);

    ASSERT_TRUE(StepUntil([&] { return !controller->IsFrozen(); }, 200));
    const float broke = Engine::Time::time();
    EXPECT_GE(broke, controller->SustainTime());
    EXPECT_LT(broke, controller->SustainTime() + FrameLength + StepLength);
    EXPECT_EQ(controller->State(), FreezeState::None);
    // The controller outlives the freeze but must drop the Super that ran it. Only then is it free
    // for another attacker's ball.
    EXPECT_EQ(controller->Manager(), nullptr);
    // Neither the full freeze nor the break may raise the impact event again.
    EXPECT_EQ(impacts.size(), 1u);
    for (Character::BodyPart* part : target->Body.All) {
        // Some body parts may have no rigid body and are passed over.
        if (part->rigid != nullptr) {
            EXPECT_TRUE(part->rigid->useGravity()) << "gravity back on after the break";
        }
    }
}

// The three rows at 6 m share their times because only the distance counts, not the direction. One
// metre would take 1 / 12 = 0.083 s, below the 0.15 s minimum, so it matches the half-metre rows.
INSTANTIATE_TEST_SUITE_P(Placements, IceBallTimelineTest,
                         ::testing::Values(TimelineCase{"SixMetresAlongX", {6, 0, 0}, 0.56f, 1.06f, 5.56f},
                                           TimelineCase{"SixMetresAlongZ", {0, 0, 6}, 0.56f, 1.06f, 5.56f},
                                           TimelineCase{"SixMetresBehind", {-6, 0, 0}, 0.56f, 1.06f, 5.56f},
                                           TimelineCase{"HalfAMetre", {0.5f, 0, 0}, 0.21f, 0.71f, 5.21f},
                                           TimelineCase{
                                               "HalfAMetreAlongZ", {0, 0, -0.5f}, 0.21f, 0.71f, 5.21f},
                                           TimelineCase{"OneMetre", {1, 0, 0}, 0.21f, 0.71f, 5.21f}),
                         CaseName<TimelineCase>);

TEST_F(IceBallTest, GravityIsOffAndTheBodyStillWhileFullyFrozen) {
    Hero* attacker = Penguin(1, 1, {0, 0, 0});
    Hero* target = Enemy(2, 2, {3, 0, 0});
    Use(attacker);
    IceBallTargetController* controller = ControllerOf(target);
    ASSERT_TRUE(StepUntilState(controller, FreezeState::Sustain));
    // One more frame, so that the bodies have been simulated under the full freeze before their
    // gravity and speed are read.
    Step();
    for (Character::BodyPart* part : target->Body.All) {
        if (part->rigid != nullptr) {
            EXPECT_FALSE(part->rigid->useGravity());
            // A bound instead of zero, since jointed bodies can keep a little residual motion.
            EXPECT_LT(part->rigid->velocity().Magnitude(), 0.5f);
        }
    }
    EXPECT_TRUE(controller->IsTrapped());
}

TEST_F(IceBallTest, TheDeepBallHurtsAtImpactWithMagicThatNeverShortensTheFreeze) {
    Hero* attacker = Penguin(1, 1, {0, 0, 0}, 3);
    Hero* target = Enemy(2, 2, {3, 0, 0});
    const float attack = Character::IMatchForHero::Get().AttackValue(*attacker->Character()->Data());
    // With an attack value of 1 the expected 0.5 * attack would equal the bare freezeDamage, and
    // the test couldn't tell whether the attack is applied at all.
    ASSERT_GT(attack, 1.0f);
    const float health = target->Status()->Health();
    Use(attacker);
    IceBallTargetController* controller = ControllerOf(target);
    ASSERT_NE(controller, nullptr);
    // Read before the ball lands, so the comparisons after the impact would catch any shortening
    // by the ball's own damage.
    const float sustainEnd = controller->SustainTime();
    EXPECT_FLOAT_EQ(sustainEnd - controller->AttackTime(), 5.5f);
    ASSERT_TRUE(StepUntilState(controller, FreezeState::Attack));
    // The loss is freezeDamage times the attacker's attack value, applied at the change to the
    // attack phase and not when the ball is cast.
    EXPECT_NEAR(health - target->Status()->Health(), 0.5f * attack, 1.0f);
    EXPECT_FLOAT_EQ(controller->SustainTime(), sustainEnd);
    ASSERT_TRUE(StepUntilState(controller, FreezeState::Sustain));
    EXPECT_FLOAT_EQ(controller->SustainTime(), sustainEnd) << "no repeated damage by default";
}

TEST_F(IceBallTest, TheSphereFliesToTheHeadAndTheIceBreaksIntoShards) {
    Hero* attacker = Penguin(1, 1, {0, 0, 0});
    Hero* target = Enemy(2, 2, {6, 0, 0});
    Use(attacker);
    IceBallTargetController* controller = ControllerOf(target);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->gameObject()->name(), "ice_ball_target");
    ASSERT_EQ(controller->Crystals().size(), 15u);
    for (std::size_t i = 0; i < controller->Crystals().size(); ++i) {
        const Engine::Transform* crystal = controller->Crystals()[i].trans.Get();
        ASSERT_NE(crystal, nullptr);
        EXPECT_EQ(crystal->gameObject()->name(), "ice_particle_" + std::to_string(i));
        // The crystals are built together with the controller but stay inactive at first, so
        // nothing of the ice shows while the ball is still in the air.
        EXPECT_FALSE(crystal->gameObject()->activeSelf());
    }
    ASSERT_NE(controller->iceSphere, nullptr);
    ASSERT_NE(controller->splashParticles, nullptr);
    ASSERT_NE(controller->iceBrakeParticles, nullptr);

    // The head's position is taken once, so both distances below are measured to the same point
    // even if the target sways.
    const Vector3 head =
        Character::HeroRenderBones::Of(*target)->All[Character::HeroRenderBones::Head]->position();
    // A flight of 6 m takes 0.5 s. The first look comes 0.1 to 0.15 s after the cast and the
    // second two frames later, at 0.25 s at most, so both find the ball in mid-air.
    ASSERT_TRUE(
        StepUntil([&] { return Engine::Time::time() > controller->ProjectileCastTime() + 0.1f; }, 20));
    EXPECT_TRUE(controller->iceSphere->gameObject()->activeSelf());
    EXPECT_TRUE(controller->iceSphereMesh->enabled());
    const float early = Vector3::Distance(controller->iceSphere->position(), head);
    Step();
    Step();
    EXPECT_LT(Vector3::Distance(controller->iceSphere->position(), head), early) << "closing in";

    ASSERT_TRUE(StepUntilState(controller, FreezeState::Attack));
    // The state changes in a physics step. The extra frame lets the visuals follow before they are
    // checked.
    Step();
    EXPECT_FALSE(controller->iceSphereMesh->enabled());
    EXPECT_TRUE(controller->splashParticles->isPlaying());

    ASSERT_TRUE(StepUntil([&] { return !controller->IsFrozen(); }, 200));
    EXPECT_FALSE(controller->iceSphere->gameObject()->activeSelf());
    // Read right after the frame that ended the freeze, while the shards are still alive.
    const auto shards = controller->iceBrakeParticles->GetParticles();
    ASSERT_EQ(shards.size(), controller->Crystals().size()) << "one shard per crystal";
    for (const Engine::Particle& shard : shards) {
        EXPECT_GT(shard.angularVelocity3D.Magnitude(), 0.0f);
        // The limit applies to the length of the whole spin vector, not to each axis. The small
        // addition covers float rounding.
        EXPECT_LE(shard.angularVelocity3D.Magnitude(), 360.0f + 1e-3f);
    }
}

/// Counts what the headless server asks of the presentation.
class StrippingPresentation : public NoSuperPresentation {
public:
    bool OptimiseForServer(Engine::GameObject& object) override {
        // Keeping the names in order lets the test compare the full list, so an extra or repeated
        // strip fails as well as a missing one.
        stripped.push_back(object.name());
        return true;
    }
    std::vector<std::string> stripped;
};

TEST_F(IceBallTest, AHeadlessServerStripsTheControllerAndKeepsTheRules) {
    Hero* attacker = Penguin(1, 1, {0, 0, 0});
    Hero* target = Enemy(2, 2, {6, 0, 0});
    StrippingPresentation presentation;
    ISuperPresentation::Install(&presentation);
    // Set after the heroes are spawned but before the use, because the controller is created
    // during the use and must find the flag already on.
    Character::Superpower::IsHeadless = true;
    const float used = Use(attacker);
    IceBallTargetController* controller = ControllerOf(target);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(presentation.stripped, std::vector<std::string>{"ice_ball_target"});
    EXPECT_TRUE(controller->Crystals().empty()) << "no crystals without graphics";
    // The same 0.56 s as with graphics: the timing may not depend on the sphere or the crystals,
    // which don't exist here.
    EXPECT_NEAR(controller->FreezeTime() - used, 0.56f, 0.02f);
    ASSERT_TRUE(StepUntilState(controller, FreezeState::Sustain));
    Step();
    EXPECT_FALSE(target->Body.Breast.rigid->useGravity());
    ASSERT_TRUE(StepUntil([&] { return !controller->IsFrozen(); }, 200));
    EXPECT_TRUE(target->Body.Breast.rigid->useGravity());
    Character::Superpower::IsHeadless = false;
}

struct HitsCase {
    const char* name;
    DamageType type;
    // All hits land in the same frame, with no step between them.
    int hits;
    /// Seconds of sustain left after the hits, from the sustain phase's start.
    float left;
};

class IceBallHitsTest : public IceBallTest, public ::testing::WithParamInterface<HitsCase> {};

TEST_P(IceBallHitsTest, HitsAtTheSustainStartShortenTheFreeze) {
    const HitsCase& c = GetParam();
    Hero* attacker = Penguin(1, 1, {0, 0, 0});
    Hero* target = Enemy(2, 2, {3, 0, 0});
    Use(attacker);
    IceBallTargetController* controller = ControllerOf(target);
    ASSERT_TRUE(StepUntilState(controller, FreezeState::Sustain));
    // The sustain is counted from the planned end of the attack phase, not from the later frame in
    // which the test noticed it. Using the current time would make each row's remainder a little
    // too small.
    const float attackEnd = controller->AttackTime();
    for (int i = 0; i < c.hits; ++i) {
        Hit(attacker, target, c.type);
    }
    // Each projectile hit takes off one second: four leave 4.5 - 4 = 0.5. Five would give -0.5 and
    // are held at 0, so the sustain never ends before the attack phase does.
    EXPECT_NEAR(controller->SustainTime() - attackEnd, c.left, 1e-4f);
    // Even the shortest remainder, 0.5 s, is well beyond the 0.07 s of lag plus this one frame, so
    // the target must still be frozen.
    if (c.left > 0.0f) {
        Step();
        EXPECT_TRUE(controller->IsFrozen());
    } else {
        Step();
        EXPECT_FALSE(controller->IsFrozen()) << "the freeze ends at the next physics step";
    }
}

// Five and six hits give the same result, which shows the clamp. Magic changes nothing even after
// ten hits, while a single fire hit removes the whole sustain.
INSTANTIATE_TEST_SUITE_P(
    Hits, IceBallHitsTest,
    ::testing::Values(HitsCase{"NoHit", DamageType::Projectile, 0, 4.5f},
                      HitsCase{"OneHit", DamageType::Projectile, 1, 3.5f},
                      HitsCase{"FourHits", DamageType::Projectile, 4, 0.5f},
                      HitsCase{"FiveHitsEndIt", DamageType::Projectile, 5, 0.0f},
                      HitsCase{"SixHitsClampAtTheAttackEnd", DamageType::Projectile, 6, 0.0f},
                      HitsCase{"FivePaintShotsEndIt", DamageType::PaintProjectile, 5, 0.0f},
                      HitsCase{"MagicNeverShortens", DamageType::Magic, 10, 4.5f},
                      HitsCase{"FireEndsIt", DamageType::Fire, 1, 0.0f}),
    CaseName<HitsCase>);

TEST_F(IceBallTest, FireDuringTheAttackPhaseEndsItRightAfterThatPhase) {
    Hero* attacker = Penguin(1, 1, {0, 0, 0});
    Hero* target = Enemy(2, 2, {3, 0, 0});
    Use(attacker);
    IceBallTargetController* controller = ControllerOf(target);
    ASSERT_TRUE(StepUntilState(controller, FreezeState::Attack));
    Hit(attacker, target, DamageType::Fire);
    // Fire moves the end of the sustain back to the end of the attack phase, not to the present,
    // so the attack phase still runs its full length.
    EXPECT_FLOAT_EQ(controller->SustainTime(), controller->AttackTime());
    // 40 frames are 2 s, less than the normal 4.5 s of sustain, so a freeze that ignored the fire
    // would fail here.
    ASSERT_TRUE(StepUntil([&] { return !controller->IsFrozen(); }, 40));
    EXPECT_GE(Engine::Time::time(), controller->AttackTime());
    EXPECT_LT(Engine::Time::time(), controller->AttackTime() + FrameLength + StepLength);
}

struct FireCase {
    const char* name;
    /// From the target's render breast.
    Vector3 offset;
    // The fire's own reach: the freeze ends when the breast lies within it. 1.9 m against a radius
    // of 2 ends it, 2.1 m doesn't.
    float radius;
    bool ends;
};

class IceBallFireTest : public IceBallTest, public ::testing::WithParamInterface<FireCase> {};

TEST_P(IceBallFireTest, AFireNearTheFrozenBreastEndsIt) {
    const FireCase& c = GetParam();
    Hero* attacker = Penguin(1, 1, {0, 0, 0});
    Hero* target = Enemy(2, 2, {3, 0, 0});
    Use(attacker);
    IceBallTargetController* controller = ControllerOf(target);
    ASSERT_TRUE(StepUntilState(controller, FreezeState::Sustain));
    const float before = controller->SustainTime();
    // Placed relative to where the breast is now, since 0.1 m decides the close rows and the body
    // may have shifted since it was spawned.
    WorldEvents::RaiseFire(*target->BreastPosition() + c.offset, c.radius);
    if (c.ends) {
        // Checked before the next step: the event shortens the freeze at once, and the step after
        // it performs the break.
        EXPECT_FLOAT_EQ(controller->SustainTime(), controller->AttackTime());
        Step();
        EXPECT_FALSE(controller->IsFrozen());
    } else {
        EXPECT_FLOAT_EQ(controller->SustainTime(), before);
        Step();
        EXPECT_TRUE(controller->IsFrozen());
    }
}

INSTANTIATE_TEST_SUITE_P(Fires, IceBallFireTest,
                         ::testing::Values(FireCase{"OnTheBreast", {0, 0, 0}, 1.0f, true},
                                           FireCase{"JustInside", {1.9f, 0, 0}, 2.0f, true},
                                           FireCase{"JustOutside", {0, 2.1f, 0}, 2.0f, false},
                                           FireCase{"FarAway", {10, 0, 0}, 3.0f, false}),
                         CaseName<FireCase>);

TEST_F(IceBallTest, AFinishedFreezeIgnoresLaterHitsAndFires) {
    Hero* attacker = Penguin(1, 1, {0, 0, 0});
    Hero* target = Enemy(2, 2, {3, 0, 0});
    Use(attacker);
    IceBallTargetController* controller = ControllerOf(target);
    ASSERT_TRUE(StepUntilState(controller, FreezeState::Sustain));
    Hit(attacker, target, DamageType::Fire);
    ASSERT_TRUE(StepUntil([&] { return !controller->IsFrozen(); }, 5));
    // The end time stays readable after the break, so a late hit that still reached the controller
    // would be seen to move it.
    const float end = controller->SustainTime();
    EXPECT_EQ(WorldEvents::OnFireEvent.Count(), 0u) << "the controller stopped listening";
    Hit(attacker, target, DamageType::Projectile);
    EXPECT_FLOAT_EQ(controller->SustainTime(), end);
}

struct HandCase {
    const char* name;
    bool left, right;
};

class IceBallHandsTest : public IceBallTest, public ::testing::WithParamInterface<HandCase> {};

TEST_P(IceBallHandsTest, HoldingAnObjectMakesItNotReady) {
    const HandCase& c = GetParam();
    Hero* attacker = Penguin(1, 1, {0, 0, 0});
    Hero* target = Enemy(2, 2, {3, 0, 0});
    IceBall* ball = IceBallOf(attacker);
    Charge(attacker);
    Step();
    // Establishes that the charged Super is ready with free hands, so the refusal below can only
    // come from the grab.
    EXPECT_TRUE(ball->UIReadyToUse());
    // Holding on to the world with Lift held.
    attacker->Input().Lift.Press(10.0f);
    Step();
    // Each hand is attached on its own, so the left, right and both rows run through the same
    // code.
    for (auto [holds, side, hand] :
         {std::tuple{c.left, Character::HandSide::Left, &attacker->Body.LeftHand},
          std::tuple{c.right, Character::HandSide::Right, &attacker->Body.RightHand}}) {
        if (holds) {
            attacker->Body.AttachJoint(side, hand->trans->gameObject(), nullptr, nullptr);
        }
    }
    Step();
    // Makes sure the joints survived the step. If they had let go, the checks below would be
    // testing free hands.
    ASSERT_EQ(attacker->Body.hasLeftGrabJoint, c.left);
    ASSERT_EQ(attacker->Body.hasRightGrabJoint, c.right);
    EXPECT_FALSE(ball->CanBeUsed());
    EXPECT_FALSE(ball->UIReadyToUse());
    PressSuper(attacker);
    EXPECT_EQ(ControllerOf(target), nullptr);
    // The press is refused before anything is paid, so the energy stays at the full 100.
    EXPECT_FLOAT_EQ(Energy(attacker), 100.0f);

    attacker->Body.ReleaseAll();
    attacker->Input().Lift.Set(false);
    Step();
    EXPECT_TRUE(ball->UIReadyToUse()) << "ready again once the hands are free";
}

INSTANTIATE_TEST_SUITE_P(Hands, IceBallHandsTest,
                         ::testing::Values(HandCase{"Left", true, false}, HandCase{"Right", false, true},
                                           HandCase{"Both", true, true}),
                         CaseName<HandCase>);

enum class Ineligible { Teammate, Hidden, KnockedOut, AlreadyFrozen, Alone };

struct NobodyCase {
    const char* name;
    Ineligible why;
};

class IceBallNobodyTest : public IceBallTest, public ::testing::WithParamInterface<NobodyCase> {};

TEST_P(IceBallNobodyTest, NobodyEligibleCostsNothing) {
    const NobodyCase& c = GetParam();
    Hero* attacker = Penguin(1, 1, {0, 0, 0});
    Hero* other = nullptr;
    switch (c.why) {
    case Ineligible::Teammate:
        other = Enemy(2, 1, {3, 0, 0});
        break;
    case Ineligible::Hidden:
        other = Enemy(2, 2, {3, 0, 0});
        Character::AimDriver::IgnoredHeroes.emplace_back(other);
        break;
    case Ineligible::KnockedOut:
        other = Enemy(2, 2, {3, 0, 0});
        // The knock-out may take a few frames to reach the health state, so the test waits for it
        // before using the Super.
        Hit(attacker, other, DamageType::KnockOutCollider);
        ASSERT_TRUE(StepUntil(
            [&] { return other->Character()->GetHealthState() != Character::HealthState::Healthy; }, 20));
        break;
    case Ineligible::AlreadyFrozen: {
        other = Enemy(2, 2, {3, 0, 0});
        // A second penguin of the attacker's team does the first freeze, which leaves the
        // attacker's own run count and energy untouched.
        Hero* friendOfIce = Penguin(3, 1, {0, 0, 3});
        Use(friendOfIce);
        ASSERT_TRUE(ControllerOf(other)->IsFrozen());
        break;
    }
    case Ineligible::Alone:
        break;
    }
    const int before = IceBallOf(attacker)->FreezeRuns();
    Use(attacker);
    Step();
    EXPECT_FLOAT_EQ(Energy(attacker), 100.0f);
    EXPECT_EQ(IceBallOf(attacker)->FreezeRuns(), before);
    // An already frozen target rightly has a controller from the first ball, and the lone attacker
    // has no target to look at.
    if (c.why != Ineligible::AlreadyFrozen && other != nullptr) {
        EXPECT_EQ(ControllerOf(other), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Reasons, IceBallNobodyTest,
                         ::testing::Values(NobodyCase{"Teammate", Ineligible::Teammate},
                                           NobodyCase{"Hidden", Ineligible::Hidden},
                                           NobodyCase{"KnockedOut", Ineligible::KnockedOut},
                                           NobodyCase{"AlreadyFrozen", Ineligible::AlreadyFrozen},
                                           NobodyCase{"Alone", Ineligible::Alone}),
                         CaseName<NobodyCase>);

TEST_F(IceBallTest, AUsePaysTheWholeCostOnce) {
    Hero* attacker = Penguin(1, 1, {0, 0, 0});
    Enemy(2, 2, {3, 0, 0});
    Use(attacker);
    // The charge fills 100, so one payment leaves 60. Paying twice would leave 20.
    EXPECT_NEAR(Energy(attacker), 60.0f, 1e-3f) << "the catalog's cost of 40";
}

TEST_F(IceBallTest, TheNearestEnemyIsChosenAndTheControllerServesTheNextFreeze) {
    Hero* attacker = Penguin(1, 1, {0, 0, 0});
    Hero* far = Enemy(2, 2, {5, 0, 0});
    // The near enemy is registered after the far one, so picking simply the first in the registry
    // would fail.
    Hero* near = Enemy(3, 2, {0, 0, -3});
    Use(attacker);
    ASSERT_NE(ControllerOf(near), nullptr);
    EXPECT_TRUE(ControllerOf(near)->IsFrozen());
    EXPECT_EQ(ControllerOf(far), nullptr);
    // Being a child of the hero's object, the controller goes away together with its hero.
    EXPECT_EQ(ControllerOf(near)->transform()->parent(), near->transform());

    // The frozen one is skipped: the next use takes the far one.
    Step();
    Use(attacker);
    ASSERT_NE(ControllerOf(far), nullptr);
    EXPECT_TRUE(ControllerOf(far)->IsFrozen());

    // Once the ice breaks, the near one's controller serves its next freeze.
    IceBallTargetController* first = ControllerOf(near);
    ASSERT_TRUE(StepUntil([&] { return !first->IsFrozen(); }, 200));
    Use(attacker);
    EXPECT_EQ(ControllerOf(near), first);
    EXPECT_TRUE(first->IsFrozen());
    // Three uses but two controllers: one for each hero that was frozen, none for the repeat.
    EXPECT_EQ(IceBallTargetController::Spawned.size(), 2u);
}

class IceBallTieTest : public IceBallTest, public ::testing::WithParamInterface<bool> {};

TEST_P(IceBallTieTest, ATieGoesToTheFirstInTheRegistry) {
    // The spawn order stays the same while the two enemies swap sides. A choice made by position
    // instead of registry order would fail one of the two runs.
    const bool leftFirst = GetParam();
    Hero* attacker = Penguin(1, 1, {0, 0, 0});
    Hero* first = Enemy(2, 2, {leftFirst ? -4.0f : 4.0f, 0, 0});
    Hero* second = Enemy(3, 2, {leftFirst ? 4.0f : -4.0f, 0, 0});
    // Held still so the breasts lie exactly as far from the attacker's: at whole metres, with their
    // centres of mass on their origins, so that the physics gives back the very positions it was given.
    Vector3 centre = attacker->Body.Breast.trans->position();
    // With whole numbers the offsets of -4 and +4 give exactly 16 when squared. Fractions could
    // round differently on the two sides.
    centre = Vector3(std::round(centre.x), std::round(centre.y), std::round(centre.z));
    for (auto [hero, x] : {std::pair{attacker, 0.0f}, std::pair{first, leftFirst ? -4.0f : 4.0f},
                           std::pair{second, leftFirst ? 4.0f : -4.0f}}) {
        hero->Body.Breast.rigid->SetIsKinematic(true);
        hero->Body.Breast.rigid->SetCenterOfMass(Vector3::zero);
        hero->Body.Breast.trans->SetPosition(centre + Vector3(x, 0, 0));
    }
    Step();
    // Compared without tolerance on purpose: the smallest rounding difference would make one enemy
    // nearer, and the tie would no longer be tested.
    ASSERT_EQ((first->Body.Breast.trans->position() - centre).SqrMagnitude(),
              (second->Body.Breast.trans->position() - centre).SqrMagnitude());
    Use(attacker);
    ASSERT_NE(ControllerOf(first), nullptr);
    EXPECT_TRUE(ControllerOf(first)->IsFrozen());
    EXPECT_EQ(ControllerOf(second), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Orders, IceBallTieTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& order) {
                             // A bool has no name field for CaseName to read, so the two runs are
                             // named here.
                             return std::string(order.param ? "LeftFirst" : "RightFirst");
                         });

struct IceBallRoleCase {
    const char* name;
    bool host;
    bool attackerIsBot;
    bool targetIsBot;
};

class IceBallRoleTest : public IceBallTest, public ::testing::WithParamInterface<IceBallRoleCase> {};

TEST_P(IceBallRoleTest, TheEffectRunsOnceOnTheAuthority) {
    const IceBallRoleCase& c = GetParam();
    if (c.host) {
        // Must come before the heroes are created, so that they spawn into a world that is already
        // a host.
        BecomeHost();
    }
    Hero* attacker = c.attackerIsBot ? BotAt(1, 1, "h_penguin", {0, 0, 0}) : Penguin(1, 1, {0, 0, 0});
    Hero* target = c.targetIsBot ? BotAt(2, 2, "h_alien", {4, 0, 0}) : Enemy(2, 2, {4, 0, 0});
    IceBall* ball = IceBallOf(attacker);
    ASSERT_NE(ball, nullptr);
    const float used = Use(attacker);
    Step();
    // A host is server and client at once and could run the effect on both paths. The count shows
    // that it ran once.
    EXPECT_EQ(ball->FreezeRuns(), 1);
    IceBallTargetController* controller = ControllerOf(target);
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->IsFrozen());
    EXPECT_EQ(controller->Manager(), ball);
    EXPECT_FLOAT_EQ(controller->ProjectileCastTime(), used + 0.06f) << "the same frame as the use";
    EXPECT_EQ(IceBallTargetController::Spawned.size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return !controller->IsFrozen(); }, 200));
    // Counted again after the break, so that a late second run during the freeze is caught too.
    EXPECT_EQ(ball->FreezeRuns(), 1);
}

// Each role of the authority is tried with a bot as the target and with a bot as the attacker.
INSTANTIATE_TEST_SUITE_P(Roles, IceBallRoleTest,
                         ::testing::Values(IceBallRoleCase{"DedicatedHeroOnBot", false, false, true},
                                           IceBallRoleCase{"DedicatedBotOnHero", false, true, false},
                                           IceBallRoleCase{"HostHeroOnBot", true, false, true},
                                           IceBallRoleCase{"HostBotOnHero", true, true, false}),
                         CaseName<IceBallRoleCase>);

TEST_F(IceBallTest, TheClientCallIsRefusedWhereNoClientRuns) {
    Hero* attacker = Penguin(1, 1, {0, 0, 0});
    Hero* target = Enemy(2, 2, {3, 0, 0});
    IceBall* ball = IceBallOf(attacker);
    Netcode::NetworkWriter writer;
    // The id of a real, eligible enemy, so the refusal can't be put down to an unknown target.
    Netcode::RemoteCalls::WriteArguments(writer, target->Character()->netId());
    const auto bytes = writer.ToArray();
    Netcode::NetworkReader reader(bytes);
    Engine::Testing::LogCapture log;
    Netcode::RemoteCalls::Invoke(Netcode::RemoteCallType::ClientRpc, *ball,
                                 Netcode::RemoteCalls::Hash("RpcFreeze"), reader, nullptr);
    // The whole list is compared, so any further error logged by the call would fail as well.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"RPC RpcFreeze called on server."});
    EXPECT_EQ(ControllerOf(target), nullptr);
    EXPECT_EQ(ball->FreezeRuns(), 0);
}

TEST_F(IceBallTest, ANetIdOfNoCharacterFreezesNobody) {
    Hero* attacker = Penguin(1, 1, {0, 0, 0});
    IceBall* ball = IceBallOf(attacker);
    // Calls the effect directly, past the choice of a target, because that choice would never
    // yield an id without a character.
    ball->Freeze(987654);
    EXPECT_EQ(ball->FreezeRuns(), 0);
    EXPECT_TRUE(IceBallTargetController::Spawned.empty());
}

TEST_F(IceBallTest, TheControllerDiesWithItsHeroAndLetsGo) {
    Hero* attacker = Penguin(1, 1, {0, 0, 0});
    Hero* target = Enemy(2, 2, {3, 0, 0});
    Use(attacker);
    ASSERT_TRUE(StepUntilState(ControllerOf(target), FreezeState::Sustain));
    // One listener while the ice holds. It is the baseline for the zero after the hero is gone.
    EXPECT_EQ(WorldEvents::OnFireEvent.Count(), 1u);
    server.Destroy(target->gameObject());
    // Destruction is completed by the next frame, so the registry and the listeners are checked
    // after it.
    Step();
    EXPECT_TRUE(IceBallTargetController::Spawned.empty());
    EXPECT_EQ(WorldEvents::OnFireEvent.Count(), 0u);
}

} // namespace
} // namespace Vorn::Gameplay::Super

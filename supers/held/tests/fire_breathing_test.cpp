// The fire breath: its tuning, the energy it needs and drains, the cone it burns, who keeps breathing,
// the tick delay, the energy-collection switch, and its meetings with the ice ball, in each role of the
// authority and for a human and a bot.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Testing.h"
#include "engine/render/ParticleSystem.h"
#include "hero/DamageInfo.h"
#include "hero/HeroRenderBones.h"
#include "netcode/NetworkWriter.h"
#include "supers/WorldEvents.h"
#include "supers/held/FireBreathing.h"
#include "supers/held/FireBreathingConsumer.h"
#include "supers/held/FireBreathingFX.h"
#include "supers/held/FireBreathingProperties.h"
#include "supers/targeted/IceBall.h"
#include "supers/targeted/IceBallTargetController.h"
#include "supers/targeted/TargetedUse.h"
#include "supers/tests/SuperWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

using Character::Hero;
using Engine::Vector3;
using Testing::CaseName;
using Testing::RoleCase;

// Adds to the shared world the steps these tests repeat: placing a breather or a bot, and working
// the Super button. Tests that need no parameters use it directly, and several parameterised
// fixtures derive from it.
class FireBreathingTest : public Testing::SuperWorld {
protected:
    // The headless flag, the graphics switch and the world events are shared by the whole process,
    // so a value or handler left behind would reach the next test. They are put back before the
    // base takes the world down.
    void TearDown() override {
        Character::Superpower::IsHeadless = false;
        Engine::Application::SetGraphicsDeviceAvailable(true);
        WorldEvents::Reset();
        SuperWorld::TearDown();
    }

    // The check is an EXPECT because a function that returns a value cannot use ASSERT; the hero
    // comes back even if it has no breath, so callers that dereference it rely on the catalog.
    Hero* Dragon(std::uint8_t controller, std::uint8_t team, const Vector3& feet) {
        Hero* hero = HeroAt(controller, team, "h_dragon", feet);
        EXPECT_NE(BreathOf(hero), nullptr);
        return hero;
    }
    Hero* BotAt(std::uint8_t controller, std::uint8_t team, const std::string& heroId, const Vector3& feet) {
        PlayerData* record = Player(controller, team, heroId);
        // The record is marked as a bot before HeroAt builds the hero from it, so the hero is a
        // bot's from its first moment.
        record->GetComponent<Gameplay::Testing::FixedBackend>()->bot = true;
        EXPECT_TRUE(record->IsBot());
        return HeroAt(record, feet);
    }
    // Null when the hero's super is of another kind.
    static FireBreathing* BreathOf(const Hero* hero) { return dynamic_cast<FireBreathing*>(SuperOf(hero)); }
    static void Hold(Hero* hero) { hero->Input().Super.Set(true); }
    static void Release(Hero* hero) { hero->Input().Super.Set(false); }
    /// Holds the button and steps until the breath runs.
    bool StartBreath(Hero* hero) {
        // The button stays down afterwards, so the breath runs until a test calls Release, the
        // energy runs low or the hero is knocked out. False means that five steps were not enough.
        Hold(hero);
        return StepUntil([&] { return BreathOf(hero)->IsActive(); }, 5);
    }
};

// The first half reads the values that reached a live super; the second calls Sanitise on a
// hand-made set, without the catalog.
TEST_F(FireBreathingTest, PropertiesReadFromTheCatalogAndUnusableValuesFallBack) {
    Hero* dragon = Dragon(1, 1, {0, 0, 0});
    const FireBreathing* breath = BreathOf(dragon);
    ASSERT_NE(breath, nullptr);
    EXPECT_FALSE(breath->Props.disableEnergyCollectionWhenActive);
    EXPECT_FLOAT_EQ(breath->Props.attackMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(breath->Props.attackInterval, 0.4f);
    EXPECT_FLOAT_EQ(breath->maxAttackAngle, 25.0f);
    EXPECT_FLOAT_EQ(breath->maxAttackDistance, 2.3f);
    EXPECT_EQ(KindsOf(breath->GetEnergyConsumer()), EnergyConsumerKind::PerSecond);

    FireBreathingProperties props;
    // NaN is the case a plain "less than zero" test would let through; the negative interval below
    // covers the other kind of bad value.
    props.attackMultiplier = std::numeric_limits<float>::quiet_NaN();
    props.attackInterval = -1.0f;
    props.Sanitise();
    const FireBreathingProperties defaults;
    EXPECT_FLOAT_EQ(props.attackMultiplier, defaults.attackMultiplier);
    EXPECT_FLOAT_EQ(props.attackInterval, defaults.attackInterval);
}

TEST_F(FireBreathingTest, TheActiveFlagTravelsAtBitEightAfterTheBaseFields) {
    Hero* dragon = Dragon(1, 1, {0, 0, 0});
    FireBreathing* breath = BreathOf(dragon);
    Charge(dragon);
    ASSERT_TRUE(StartBreath(dragon));

    // Only the flag dirty: no collections, then the mask once per level, the flag after the second.
    breath->ClearAllDirtyBits();
    // Starting the breath may have marked other fields, and each of them would add bytes to the
    // exact array expected below.
    breath->SetDirtyBit(FireBreathing::IsActiveBit);
    Netcode::NetworkWriter delta;
    breath->OnSerialize(delta, false);
    EXPECT_EQ(delta.ToArray(), (std::vector<std::uint8_t>{0x00, 0x08, 0x08, 0x01}));
}

// One point relative to the head: its distance in metres and its angle from the forward axis, so
// `degrees` is compared with the half-angle and not with the full opening.
struct ConeCase {
    const char* name;
    float distance;
    float degrees;
    bool hit;
};

// Needs no world: InCone is asked on a bare object, with the default reach of 2.3 and half-angle
// of 25.
class FireBreathingConeTest : public ::testing::TestWithParam<ConeCase> {};

TEST_P(FireBreathingConeTest, ReachAndHalfAngleAreInclusive) {
    const ConeCase& c = GetParam();
    FireBreathing breath;
    // Away from the origin, so a cone that forgot to subtract the head's position would fail.
    const Vector3 head{1.0f, 1.5f, -2.0f};
    // Worked out in double and narrowed only at the end, to keep rounding small at the cone's
    // edge. For 25 degrees at 1 metre the offset is about (0.423, 0, 0.906).
    const double radians = c.degrees * 3.14159265358979323846 / 180.0;
    // Along the forward axis the length is exact; off it the cone's edge is tested at a short reach.
    const Vector3 offset = c.degrees == 0.0f
                               ? Vector3{0.0f, 0.0f, c.distance}
                               : Vector3{static_cast<float>(std::sin(radians) * c.distance), 0.0f,
                                         static_cast<float>(std::cos(radians) * c.distance)};
    EXPECT_EQ(breath.InCone(head, {0.0f, 0.0f, 1.0f}, head + offset), c.hit);
}

// The pairs straddle each limit closely: 2.3 against 2.31 metres, 25 against 25.5 degrees. A point
// on the head itself has no direction to measure an angle from, and must count as hit.
INSTANTIATE_TEST_SUITE_P(Placements, FireBreathingConeTest,
                         ::testing::Values(ConeCase{"AtTheReach", 2.3f, 0.0f, true},
                                           ConeCase{"BeyondTheReach", 2.31f, 0.0f, false},
                                           ConeCase{"AtTheHalfAngle", 1.0f, 25.0f, true},
                                           ConeCase{"BeyondTheHalfAngle", 1.0f, 25.5f, false},
                                           ConeCase{"AtTheHead", 0.0f, 0.0f, true},
                                           ConeCase{"Behind", 1.0f, 180.0f, false}),
                         CaseName<ConeCase>);

// The button is held throughout, so only the energy decides when the breath starts and stops.
// Three is the threshold both ways: starting needs more than 3, and reaching 3 ends it.
TEST_F(FireBreathingTest, StartsOnlyAboveThreeDrainsFromTheNextFrameAndStopsAtThree) {
    Hero* dragon = Dragon(1, 1, {0, 0, 0});
    FireBreathing* breath = BreathOf(dragon);
    Charge(dragon, 3.0f);
    Hold(dragon);
    // Several steps, because a start delayed by a frame would slip past a single check.
    for (int i = 0; i < 3; ++i) {
        Step();
        EXPECT_FALSE(breath->IsActive()) << "energy 3 is not above the threshold";
    }
    EXPECT_FLOAT_EQ(Energy(dragon), 3.0f);

    Charge(dragon, 4.0f);
    Step();
    ASSERT_TRUE(breath->IsActive());
    EXPECT_TRUE(breath->IsInUse());
    // A lower bound and not equality, as the hero may still gain energy in that step.
    EXPECT_GE(Energy(dragon), 4.0f) << "nothing is drained on the activation frame";
    Step();
    // The drain is 10 per second, so one step costs 10 times the frame length; the tolerance
    // leaves room for energy gained meanwhile.
    EXPECT_NEAR(Energy(dragon), 4.0f - 10.0f * Frame, 0.05f);
    // Going from 4 to 3 at 10 per second takes about a tenth of a second.
    ASSERT_TRUE(StepUntil([&] { return !breath->IsActive(); }, 10));
    EXPECT_LE(Energy(dragon), 3.0f);
    // The breath ends on the first step that finds 3 or less, so the energy can fall below 3 by no
    // more than one step's drain, plus the tolerance.
    EXPECT_GT(Energy(dragon), 3.0f - 10.0f * Frame - 0.05f);
    const float stopped = Energy(dragon);
    Step();
    EXPECT_FALSE(breath->IsActive());
    EXPECT_GE(Energy(dragon), stopped) << "an ended breath drains nothing";
}

// Two ways of being out of action are told apart: movement that is disabled for a time leaves the
// breath alone, while the loss of health state ends it within one step.
TEST_F(FireBreathingTest, ADizzyHeroKeepsBreathingAnUnconsciousOneStops) {
    Hero* dragon = Dragon(1, 1, {0, 0, 0});
    FireBreathing* breath = BreathOf(dragon);
    Charge(dragon);
    ASSERT_TRUE(StartBreath(dragon));
    // Five seconds ahead, so the hero is still dizzy in each of the five steps checked below.
    dragon->Movement.disableUntil = Engine::Time::time() + 5.0f;
    for (int i = 0; i < 5; ++i) {
        Step();
        EXPECT_TRUE(breath->IsActive()) << "frame " << i;
    }
    dragon->Character()->SetHealthState(Character::HealthState::Unconscious);
    Step();
    EXPECT_FALSE(breath->IsActive());
    // An end forced by a knock-out must restore energy collection just as letting go does.
    EXPECT_TRUE(dragon->Status()->collectEnergy);
}

// Two rounds, because the first alone would also pass if the delay were set only once in the
// super's life.
TEST_F(FireBreathingTest, ANewPressRestartsTheFirstTickDelay) {
    Hero* dragon = Dragon(1, 1, {0, 0, 0});
    FireBreathing* breath = BreathOf(dragon);
    std::vector<float> fires;
    auto onFire = [&](const Vector3&, float radius) {
        fires.push_back(Engine::Time::time());
        EXPECT_FLOAT_EQ(radius, 2.3f);
    };
    WorldEvents::OnFireEvent.Add(onFire);
    Charge(dragon);
    for (int round = 0; round < 2; ++round) {
        // The handler keeps appending across rounds, so the times of the first press must go
        // before the second is measured.
        fires.clear();
        ASSERT_TRUE(StartBreath(dragon));
        const float started = Engine::Time::time();
        EXPECT_FLOAT_EQ(breath->nextDealDamageTime, started + 0.2f);
        // With a delay of 0.2 seconds and an interval of 0.4, the three ticks are due about 0.2,
        // 0.6 and 1.0 seconds after the start.
        ASSERT_TRUE(StepUntil([&] { return fires.size() >= 3; }, 40));
        // The tick comes on the first frame at or after its due time, hence a window one frame
        // wide; the small allowance absorbs float rounding.
        EXPECT_GE(fires[0], started + 0.2f - 1e-4f);
        EXPECT_LT(fires[0], started + 0.2f + Frame);
        EXPECT_GE(fires[1] - fires[0], 0.4f - 1e-4f);
        // Letting go ends it; the next press must wait the whole delay again.
        Release(dragon);
        Step();
        EXPECT_FALSE(breath->IsActive());
    }
}

// Whether the breath's own tuning asks for collection to stop while it runs.
struct CollectionCase {
    const char* name;
    bool disableWhenActive;
};

// Joins the world fixture with a parameter, so the helpers above stay usable in a parameterised
// test.
class FireBreathingCollectionTest : public FireBreathingTest,
                                    public ::testing::WithParamInterface<CollectionCase> {};

TEST_P(FireBreathingCollectionTest, CollectionIsBackOnWhenTheBreathEnds) {
    Hero* dragon = Dragon(1, 1, {0, 0, 0});
    FireBreathing* breath = BreathOf(dragon);
    // Set before the breath starts, since the start is where the switch has to take effect.
    breath->Props.disableEnergyCollectionWhenActive = GetParam().disableWhenActive;
    // Something else switched collection off: the end of the breath switches it back on regardless.
    dragon->Status()->collectEnergy = false;
    Charge(dragon);
    ASSERT_TRUE(StartBreath(dragon));
    // For the other case nothing is claimed about the time while the breath runs, only about its
    // end.
    if (GetParam().disableWhenActive) {
        EXPECT_FALSE(dragon->Status()->collectEnergy);
    }
    Release(dragon);
    Step();
    EXPECT_FALSE(breath->IsActive());
    EXPECT_TRUE(dragon->Status()->collectEnergy);
}

INSTANTIATE_TEST_SUITE_P(Properties, FireBreathingCollectionTest,
                         ::testing::Values(CollectionCase{"PropertyFalse", false},
                                           CollectionCase{"PropertyTrue", true}),
                         CaseName<CollectionCase>);

class FireBreathingRoleTest : public FireBreathingTest, public ::testing::WithParamInterface<RoleCase> {};

/// Around the breather, enemies and teammates on both axes: each tick burns exactly the enemies the cone
/// holds at that moment, and at least one is burnt.
TEST_P(FireBreathingRoleTest, EachTickBurnsTheEnemiesInTheConeNeverTeammates) {
    const RoleCase& c = GetParam();
    // The role is taken before any hero exists, so all of them are created under it.
    if (c.host) {
        BecomeHost();
    }
    Hero* dragon = c.bot ? BotAt(1, 1, "h_dragon", {0, 0, 0}) : Dragon(1, 1, {0, 0, 0});
    FireBreathing* breath = BreathOf(dragon);
    ASSERT_NE(breath, nullptr);
    // All three stand 1.3 metres away, within the reach of 2.3, so the direction of the head
    // decides who burns. They belong to two different teams, both hostile to the breather.
    std::vector<Hero*> enemies = {HeroAt(2, 2, "h_alien", {0, 0, 1.3f}),
                                  HeroAt(3, 3, "h_alien", {1.3f, 0, 0}),
                                  HeroAt(4, 2, "h_alien", {0, 0, -1.3f})};
    // The first teammate stands about 1.08 metres away and 22 degrees off the z axis, so a head
    // facing along z has it within the cone's angle as seen from above: only its team spares it.
    std::vector<Hero*> mates = {HeroAt(5, 1, "h_alien", {0.4f, 0, 1.0f}),
                                HeroAt(6, 1, "h_alien", {-1.3f, 0, 0})};
    std::map<Hero*, int> expected;
    int fires = 0;
    // The expectation is worked out inside the event, from the head's pose at that tick, because
    // an animated head moves the cone between ticks.
    auto onFire = [&](const Vector3&, float) {
        ++fires;
        const auto bones = Character::HeroRenderBones::Of(*dragon);
        // An ASSERT in a lambda leaves only the lambda; the test itself goes on and fails at its
        // end.
        ASSERT_TRUE(bones.has_value());
        const Engine::Transform* head = (*bones)[Character::HeroRenderBones::Head];
        for (Hero* other : enemies) {
            if (breath->InCone(head->position(), head->forward(), *other->BreastPosition())) {
                ++expected[other];
            }
        }
    };
    WorldEvents::OnFireEvent.Add(onFire);
    std::map<Hero*, int> burnt;
    std::map<Hero*, float> seen;
    // The starting timestamps are kept so that damage from before the breath is not counted as a
    // burn.
    for (Hero* other : enemies) {
        seen[other] = other->Status()->LastHealthDamageTimestamp();
    }
    for (Hero* other : mates) {
        seen[other] = other->Status()->LastHealthDamageTimestamp();
    }
    Charge(dragon);
    Hold(dragon);
    for (int i = 0; i < 30; ++i) {
        // Pressed anew before each step, so the breath goes on even if something else writes the
        // hero's input, as may happen with a bot.
        Hold(dragon);
        Step();
        for (auto& [other, last] : seen) {
            const float now = other->Status()->LastHealthDamageTimestamp();
            // A changed timestamp is how a new hit shows. The type is checked as well, so other
            // damage does not pass for a burn.
            if (now != last) {
                last = now;
                const Character::DamageInfo& damage = other->Status()->LastDamage();
                if (damage.damageType == Character::DamageType::Fire) {
                    ++burnt[other];
                }
            }
        }
    }
    // Ticks fall due at about 0.2, 0.6, 1.0 and 1.4 seconds; the thirty steps must reach the third
    // and may reach the fourth.
    EXPECT_GE(fires, 3) << "ticks 0.4 s apart after the 0.2 s delay";
    EXPECT_LE(fires, 4);
    for (Hero* other : mates) {
        EXPECT_EQ(burnt[other], 0) << "teammates are never burnt";
    }
    int total = 0;
    for (Hero* other : enemies) {
        // A hit within the same frame as another shows once in the timestamp; never more than expected.
        EXPECT_LE(burnt[other], expected[other]);
        // Works both ways: an enemy the cone held must have burnt, and one it never held must not.
        EXPECT_EQ(burnt[other] > 0, expected[other] > 0);
        total += expected[other];
    }
    // Without this the test would pass emptily if the cone never met an enemy.
    EXPECT_GT(total, 0) << "the placement puts an enemy in front of the head";
}

INSTANTIATE_TEST_SUITE_P(Roles, FireBreathingRoleTest, ::testing::ValuesIn(Testing::AllRoles()),
                         CaseName<RoleCase>);

// A freeze placed at `offset` from the breather's breast, with the button held or not, and whether
// the energy should be gone afterwards.
struct FreezeCase {
    const char* name;
    Vector3 offset;
    bool holding;
    float energy;
    bool emptied;
};

class FireBreathingFreezeTest : public FireBreathingTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(FireBreathingFreezeTest, AFreezeNearAHoldingBreatherEmptiesItsEnergy) {
    const FreezeCase& c = GetParam();
    Hero* dragon = Dragon(1, 1, {0, 0, 0});
    Charge(dragon, c.energy);
    if (c.holding) {
        Hold(dragon);
    }
    // One step lets the held button take effect and the breath start where the energy allows it.
    Step();
    // Read after the step, which may itself have drained or added energy, so the comparison below
    // sees only the effect of the freeze.
    const float before = Energy(dragon);
    const auto bones = Character::HeroRenderBones::Of(*dragon);
    ASSERT_TRUE(bones.has_value());
    // The radius is 2, so the offsets 1.9 and 2.1 fall just inside and just outside. They lie on
    // different axes, so height counts as well.
    WorldEvents::RaiseFreeze((*bones)[Character::HeroRenderBones::Breast]->position() + c.offset, 2.0f);
    if (c.emptied) {
        EXPECT_FLOAT_EQ(Energy(dragon), 0.0f);
        Step();
        EXPECT_FALSE(BreathOf(dragon)->IsActive());
    } else {
        EXPECT_FLOAT_EQ(Energy(dragon), before);
    }
}

// In the last case energy 2 is below the threshold of 3 and the breath never starts, yet the
// freeze still empties it: holding the button is what counts, not breathing.
INSTANTIATE_TEST_SUITE_P(Freezes, FireBreathingFreezeTest,
                         ::testing::Values(FreezeCase{"OnTheBreast", {0, 0, 0}, true, 50.0f, true},
                                           FreezeCase{"JustInside", {1.9f, 0, 0}, true, 50.0f, true},
                                           FreezeCase{"JustOutside", {0, 2.1f, 0}, true, 50.0f, false},
                                           FreezeCase{"NotHolding", {0, 0, 0}, false, 50.0f, false},
                                           FreezeCase{
                                               "HoldingWithTheBreathOff", {0, 0, 0}, true, 2.0f, true}),
                         CaseName<FreezeCase>);

// The same rule as above, but with the freeze coming from a real ice ball instead of a raised
// event.
TEST_F(FireBreathingTest, AnIceBallImpactNearAHoldingBreatherEmptiesItsEnergy) {
    Hero* dragon = Dragon(1, 1, {0, 0, 0});
    Hero* penguin = HeroAt(2, 2, "h_penguin", {4, 0, 0});
    Charge(dragon);
    ASSERT_TRUE(StartBreath(dragon));
    int freezes = 0;
    auto onFreeze = [&](const Vector3&, float) { ++freezes; };
    WorldEvents::OnFreezeEvent.Add(onFreeze);
    Charge(penguin);
    Step();
    PressSuper(penguin);
    // Stops on the step of the impact, so the energy is read before a later step can add to it.
    ASSERT_TRUE(StepUntil([&] { return freezes > 0; }, 40));
    EXPECT_FLOAT_EQ(Energy(dragon), 0.0f);
    Step();
    EXPECT_FALSE(BreathOf(dragon)->IsActive());
}

TEST_F(FireBreathingTest, ABreathReachingAFrozenHeroEndsTheFreeze) {
    Hero* dragon = Dragon(1, 1, {0, 0, 0});
    Hero* target = HeroAt(2, 2, "h_alien", {1.5f, 0, 0});
    // The penguin shares the breather's team, which leaves the target as the only enemy for its
    // ice ball.
    Hero* penguin = HeroAt(3, 1, "h_penguin", {-3, 0, 0});
    Charge(penguin);
    Step();
    PressSuper(penguin);
    auto* controller = Targeted::ControllerOf<IceBallTargetController>(*target);
    ASSERT_NE(controller, nullptr);
    // Waits for the sustained state, so the thaw seen later cannot be mistaken for a freeze that
    // had not fully set in.
    ASSERT_TRUE(StepUntil([&] { return controller->State() == FreezeState::Sustain; }, 60));
    ASSERT_TRUE(controller->IsFrozen());
    Charge(dragon);
    ASSERT_TRUE(StartBreath(dragon));
    // Twenty steps leave room for the 0.2 second delay before the first tick.
    EXPECT_TRUE(StepUntil([&] { return !controller->IsFrozen(); }, 20)) << "the first tick thaws it";
    // Rules out a freeze that merely ran its course while the breath was burning.
    EXPECT_LT(Engine::Time::time(), controller->AttackTime() + 4.0f) << "well before the freeze's own end";
}

TEST_F(FireBreathingTest, AHeadlessServerHasNoFlamesOrSound) {
    // Switched off before the hero is made, because the effects component is expected to be
    // missing from the start; TearDown switches it on again.
    Engine::Application::SetGraphicsDeviceAvailable(false);
    Hero* dragon = Dragon(1, 1, {0, 0, 0});
    EXPECT_EQ(BreathOf(dragon)->GetComponent<FireBreathingFX>(), nullptr);
    Charge(dragon);
    EXPECT_TRUE(StartBreath(dragon)) << "the breath itself still runs";
}

TEST_F(FireBreathingTest, TheFlamesSitBeforeTheHeadAndTheLoopFadesWithTheBreath) {
    BecomeHost();
    Hero* dragon = Dragon(1, 1, {0, 0, 0});
    FireBreathing* breath = BreathOf(dragon);
    auto* fx = breath->GetComponent<FireBreathingFX>();
    ASSERT_NE(fx, nullptr);
    // The effects attach to the hero some steps after it spawns, and the bones and particles below
    // are only meaningful once they have.
    ASSERT_TRUE(StepUntil([&] { return fx->IsBound(); }, 10));
    const auto bones = Character::HeroRenderBones::Of(*dragon);
    ASSERT_TRUE(bones.has_value());
    Engine::ParticleSystem* fire = fx->particles.front().Get();
    ASSERT_NE(fire, nullptr);
    // Two parents up: the flames hang on a mount, and the mount on the head bone, so they follow
    // the head. The next check places that mount 0.6 before it.
    EXPECT_EQ(fire->transform()->parent()->parent(), (*bones)[Character::HeroRenderBones::Head]);
    EXPECT_EQ(fire->transform()->parent()->localPosition(), Vector3(0.0f, 0.0f, 0.6f));
    Engine::AudioSource* loop = fx->fireLoopSFX.Get();
    ASSERT_NE(loop, nullptr);
    EXPECT_NEAR(fx->LoopVolume(), 0.7f * FireBreathingFX::OthersVolume, 1e-5f) << "a bot's breath is quieter";
    EXPECT_FLOAT_EQ(loop->volume(), 0.0f);
    loop->SetClip(Engine::AudioClip::Create("fire loop", 2.0f)); // the template names no clip yet

    Charge(dragon);
    ASSERT_TRUE(StartBreath(dragon));
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_TRUE(fire->isPlaying());
    // The condition is never true, so all twenty steps run, enough to cover the 0.3 second
    // fade-in.
    StepUntil([&] { return false; }, 20);
    EXPECT_NEAR(loop->volume(), fx->LoopVolume(), 1e-4f) << "faded in after 0.3 s";

    // Restarted during the fade-out, the flames and the loop keep going.
    Release(dragon);
    ASSERT_TRUE(StepUntil([&] { return !breath->IsActive(); }, 5));
    Step();
    // Restarted one step into the fade-out. The twenty steps that follow outlast the old fade, so
    // a stop left over from it would show as a silent loop or missing flames.
    ASSERT_TRUE(StartBreath(dragon));
    StepUntil([&] { return false; }, 20);
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_TRUE(fire->isPlaying());

    Release(dragon);
    ASSERT_TRUE(StepUntil([&] { return !breath->IsActive(); }, 5));
    // The loop plays on while it fades, so its end is awaited and not expected at once.
    EXPECT_TRUE(StepUntil([&] { return !loop->isPlaying(); }, 25)) << "stopped at the fade's end";
    // Asks about emission and not about playing, since particles already in the air may outlive
    // the breath.
    EXPECT_FALSE(fire->isEmitting()) << "the last flames burn out";
    EXPECT_FLOAT_EQ(loop->volume(), 0.0f);
}

} // namespace
} // namespace Vorn::Gameplay::Super

// The spring punch: its tuning and wire layout, arming and who stays armed, whom it aims at, the punch
// that fires a glove (and the ones that do not), when and on whom the glove lands, and its use by a human
// and a bot in each role of the authority.

#include "bots/AI_Controller.h"
#include "bots/AI_Superpower.h"
#include "engine/core/Testing.h"
#include "engine/physics/BoxCollider.h"
#include "hero/AimDriver.h"
#include "hero/DamageInfo.h"
#include "hero/IMatchForHero.h"
#include "hero/JumpKickAction.h"
#include "hero/PunchAction.h"
#include "netcode/NetworkWriter.h"
#include "supers/EnergyConsumers.h"
#include "supers/held/SpringPunch.h"
#include "supers/held/SpringpunchProperties.h"
#include "supers/tests/SuperWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

using Character::Hero;
using Engine::Vector3;
using Testing::CaseName;
using Testing::RoleCase;

/// One hit a hero took.
struct Taken {
    Hero* victim;
    // Read from the damage info's handle when the hit arrives, and used by the tests only as an
    // address to compare.
    Hero* aggressor;
    Character::DamageType type;
    float value;
    // Game time when the damage event ran, on the same clock as PunchStart::time, so the two can
    // be subtracted to give a flight time.
    float time;
};

/// A punch start as the Super saw it: when, from which hand, and how far that hand was from the head.
struct PunchStart {
    float time;
    bool right;
    // In metres, or -1 when there was no aimed hero or no hand transform as the punch started.
    float reach;
};

// Shared fixture. The three lists at the end are filled by callbacks, so a test subscribes (Target
// or Watch, FollowPunches, CountCalls) before it acts, then runs Charge, Arm, AimedAt and Punch in
// that order.
class SpringPunchTest : public Testing::SuperWorld {
protected:
    void TearDown() override {
        // The ignore list is static and outlives the test's world. Left filled, it would carry
        // pointers to this test's heroes into the next test.
        Character::AimDriver::IgnoredHeroes.clear();
        SuperWorld::TearDown();
    }

    Hero* Kangaroo(std::uint8_t controller, std::uint8_t team, const Vector3& feet, bool bot = false) {
        PlayerData* record = Player(controller, team, "h_kangaroo");
        // Set before HeroAt makes the hero from this record, so whatever reads the flag while the
        // hero is set up already sees its final value.
        record->GetComponent<Gameplay::Testing::FixedBackend>()->bot = bot;
        Hero* hero = HeroAt(record, feet);
        // The helpers below use SpringOf's result without a null check, so a hero with another
        // Super is reported here first.
        EXPECT_NE(SpringOf(hero), nullptr);
        return hero;
    }
    /// An alien that reports every hit it takes.
    Hero* Target(std::uint8_t controller, std::uint8_t team, const Vector3& feet) {
        Hero* hero = HeroAt(controller, team, "h_alien", feet);
        Watch(hero);
        return hero;
    }
    // Call once per hero: a second subscription would record each hit twice and upset the tests
    // that expect exactly one glove hit.
    void Watch(Hero* hero) {
        hero->Status()->OnDamageReceived.Add(Engine::Action<Hero*, const Character::DamageInfo&>(
            [this, hero](Hero*, const Character::DamageInfo& d) {
                taken.push_back({hero, d.aggressor.Get(), d.damageType, d.value, Engine::Time::time()});
            }));
    }
    /// The glove hits (projectile damage) the hero took.
    std::vector<Taken> GloveHits(const Hero* victim) const {
        std::vector<Taken> found;
        for (const Taken& t : taken) {
            // Hits of other damage types stay in the list but are not counted, so they cannot pass
            // for a glove.
            if (t.victim == victim && t.type == Character::DamageType::Projectile) {
                found.push_back(t);
            }
        }
        return found;
    }
    // Null when the hero's Super is of another kind, because the cast is checked at run time.
    static SpringPunch* SpringOf(const Hero* hero) { return dynamic_cast<SpringPunch*>(SuperOf(hero)); }
    // The button stays down until Release, and the Super reacts only once a step has run.
    static void Hold(Hero* hero) { hero->Input().Super.Set(true); }
    static void Release(Hero* hero) { hero->Input().Super.Set(false); }
    /// Holds the button and steps until the gloves are on.
    bool Arm(Hero* hero) {
        // The button is left held on success, because a healthy hero that has let go disarms on
        // the next step.
        Hold(hero);
        return StepUntil([&] { return SpringOf(hero)->IsActive(); }, 5);
    }
    /// Steps until the aim (refreshed every 20th frame) names the controller.
    bool AimedAt(Hero* owner, std::uint8_t controller) {
        // Forty frames cover two refresh intervals, so a refresh falls inside the wait wherever
        // the frame counter stands. Controller 0 means no aim. A false result means that the whole
        // wait went by without a match.
        return StepUntil([&] { return SpringOf(owner)->TargetControllerId() == controller; }, 2 * 20);
    }
    /// Follows the owner's punch starts, measuring each from the punching hand to the aimed head.
    void FollowPunches(Hero* owner) {
        owner->Movement.punching->IsPunching.OnUpdated.Add(Engine::Action<bool>([this, owner](bool punching) {
            // The value also updates when a punch ends, and only starts are recorded.
            if (!punching) {
                return;
            }
            // Side, aim and hand position are all read inside the callback, because the hand moves
            // on during the punch and the aim may change. The glove's flight time follows from the
            // distance at this moment.
            const bool right = owner->Movement.punching->side == Character::Side::Right;
            const Hero* aimed = SpringOf(owner)->aimTarget.Get();
            const Engine::Transform* hand =
                (right ? owner->Body.RightHand : owner->Body.LeftHand).trans.Get();
            const float reach = aimed != nullptr && hand != nullptr
                                    ? Vector3::Distance(hand->position(), aimed->Body.Head.trans->position())
                                    : -1.0f;
            starts.push_back({Engine::Time::time(), right, reach});
        }));
    }
    /// Presses Hit and steps until a punch has started; false when none did.
    bool Punch(Hero* owner) {
        // Comparing with the earlier count keeps a previous punch from satisfying the wait.
        // FollowPunches must have been called first, or the list never grows and the result is
        // false.
        const std::size_t before = starts.size();
        // One and a half frames is longer than one step and shorter than two.
        owner->Input().Hit.Press(Frame * 1.5f);
        return StepUntil([&] { return starts.size() > before; }, 5);
    }
    /// Counts the spring punches this machine is told of.
    void CountCalls(Hero* owner) {
        // The recorded value is true for the right hand, as in PunchStart::right, so the two can
        // be compared.
        SpringOf(owner)->onPunch.Add(Engine::Action<bool>([this](bool right) { calls.push_back(right); }));
    }

    // Hits on all watched heroes, in the order they arrived. GloveHits picks out those of one
    // victim.
    std::vector<Taken> taken;
    std::vector<PunchStart> starts;
    std::vector<bool> calls;
};

// Two separate checks: the hero's properties as loaded, then Sanitise on a hand-made set with an
// unusable value in each field.
TEST_F(SpringPunchTest, PropertiesReadFromTheCatalogAndUnusableValuesFallBack) {
    Hero* kangaroo = Kangaroo(1, 1, {0, 0, 0});
    const SpringPunch* spring = SpringOf(kangaroo);
    ASSERT_NE(spring, nullptr);
    EXPECT_FALSE(spring->Props.collectEnergyWhenActive);
    EXPECT_FLOAT_EQ(spring->Props.aimRadius, 5.0f);
    EXPECT_FLOAT_EQ(spring->Props.gloveSpeed, 15.0f);
    EXPECT_FLOAT_EQ(spring->Props.punchImpulseForce, 1000.0f);
    EXPECT_FLOAT_EQ(spring->Props.attackMultiplier, 2.0f);
    // The price of one use, on which the energy figures in the tests below rest: 100 - 40 = 60 and
    // 60 - 40 = 20.
    EXPECT_FLOAT_EQ(kangaroo->Status()->energyConfig.energyConsumption, 40.0f);
    EXPECT_EQ(KindsOf(spring->GetEnergyConsumer()),
              EnergyConsumerKind::PerUsage | EnergyConsumerKind::ActivatedPerUsage);
    EXPECT_NE(dynamic_cast<const SpringpunchEnergyConsumer*>(spring->GetEnergyConsumer()), nullptr);

    SpringpunchProperties props;
    // NaN compares false with every number, so a plain range check such as "less than or equal to
    // zero" would let it through. The other fields try zero, a negative value and infinity.
    props.aimRadius = std::numeric_limits<float>::quiet_NaN();
    props.gloveSpeed = 0.0f;
    props.punchImpulseForce = -1.0f;
    props.attackMultiplier = std::numeric_limits<float>::infinity();
    props.Sanitise();
    // Compared with a default-constructed set rather than literals, so the check still holds if a
    // default is retuned.
    const SpringpunchProperties defaults;
    EXPECT_FLOAT_EQ(props.aimRadius, defaults.aimRadius);
    EXPECT_FLOAT_EQ(props.gloveSpeed, defaults.gloveSpeed) << "a glove that never arrives";
    EXPECT_FLOAT_EQ(props.punchImpulseForce, defaults.punchImpulseForce);
    EXPECT_FLOAT_EQ(props.attackMultiplier, defaults.attackMultiplier);
}

TEST_F(SpringPunchTest, ArmingAndAimTravelAtBitsEightAndSixteenAfterTheBaseFields) {
    Hero* kangaroo = Kangaroo(1, 1, {0, 0, 0});
    // Controller 3 makes the aim byte 0x03, which cannot be mistaken for the armed flag's 0x01.
    Target(3, 2, {0, 0, 2.0f});
    SpringPunch* spring = SpringOf(kangaroo);
    Charge(kangaroo);
    ASSERT_TRUE(Arm(kangaroo));
    ASSERT_TRUE(AimedAt(kangaroo, 3));

    struct Row {
        std::uint64_t bits;
        std::vector<std::uint8_t> bytes;
    };
    // Each expected delta is a zero byte, the mask twice, then only the fields whose bits are set,
    // with the flag ahead of the id. With both bits set the mask is 8 + 16 = 24, or 0x18, followed
    // by 0x01 and 0x03.
    for (const Row& row : {Row{SpringPunch::TargetControllerIdBit, {0x00, 0x10, 0x10, 0x03}},
                           Row{SpringPunch::IsActiveBit, {0x00, 0x08, 0x08, 0x01}},
                           Row{SpringPunch::IsActiveBit | SpringPunch::TargetControllerIdBit,
                               {0x00, 0x18, 0x18, 0x01, 0x03}}}) {
        // Drops the bits left by arming, aiming or the previous row, so the delta holds this row's
        // fields alone.
        spring->ClearAllDirtyBits();
        spring->SetDirtyBit(row.bits);
        Netcode::NetworkWriter delta;
        spring->OnSerialize(delta, false);
        EXPECT_EQ(delta.ToArray(), row.bytes) << "bits " << row.bits;
    }
    // The full state ends with the flag and the byte, after the base's three fields.
    Netcode::NetworkWriter full;
    spring->OnSerialize(full, true);
    const std::vector<std::uint8_t> bytes = full.ToArray();
    // Fatal on purpose: with fewer than two bytes, the index below would wrap around and read out
    // of bounds.
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[bytes.size() - 2], 0x01);
    EXPECT_EQ(bytes.back(), 0x03);
}

struct ArmCase {
    const char* name;
    float energy;
    Character::HealthState health;
    // Seconds from the moment the test sets it. Zero puts the limit at the current time, which no
    // longer blocks arming.
    float disabledFor;
    bool arms;
};

class SpringPunchArmTest : public SpringPunchTest, public ::testing::WithParamInterface<ArmCase> {};

TEST_P(SpringPunchArmTest, ArmsOnlyAboveOneUseWhenFreeAndHealthyAndSpendsNothingToArm) {
    const ArmCase& c = GetParam();
    Hero* kangaroo = Kangaroo(1, 1, {0, 0, 0});
    SpringPunch* spring = SpringOf(kangaroo);
    Charge(kangaroo, c.energy);
    // Health and the movement block are set before the button goes down, so there is no frame in
    // which the hero could arm before they apply.
    kangaroo->Character()->SetHealthState(c.health);
    kangaroo->Movement.disableUntil = Engine::Time::time() + c.disabledFor;
    Hold(kangaroo);
    // The state must be right from the first step and stay so, which catches both late arming and
    // flickering.
    for (int i = 0; i < 4; ++i) {
        Step();
        EXPECT_EQ(spring->IsActive(), c.arms) << "frame " << i;
    }
    EXPECT_EQ(spring->IsInUse(), c.arms);
    EXPECT_FLOAT_EQ(Energy(kangaroo), c.energy) << "arming is free";
    EXPECT_EQ(kangaroo->Status()->collectEnergy, !c.arms) << "no collection while armed, by default";
}

// The first two rows pin a strict bound: 40 does not arm and 40.01 does. The last two have full
// energy, so only the knockout or the movement block can stop them, and the 5 second block
// outlasts the four frames.
INSTANTIATE_TEST_SUITE_P(
    Energies, SpringPunchArmTest,
    ::testing::Values(ArmCase{"ExactlyOneUse", 40.0f, Character::HealthState::Healthy, 0.0f, false},
                      ArmCase{"JustAboveOneUse", 40.01f, Character::HealthState::Healthy, 0.0f, true},
                      ArmCase{"Full", 100.0f, Character::HealthState::Healthy, 0.0f, true},
                      ArmCase{"KnockedOut", 100.0f, Character::HealthState::Unconscious, 0.0f, false},
                      ArmCase{"MovementDisabled", 100.0f, Character::HealthState::Healthy, 5.0f, false}),
    CaseName<ArmCase>);

TEST_F(SpringPunchTest, AKnockedOutHeroStaysArmedUntilItIsUpAgain) {
    Hero* kangaroo = Kangaroo(1, 1, {0, 0, 0});
    SpringPunch* spring = SpringOf(kangaroo);
    Charge(kangaroo);
    ASSERT_TRUE(Arm(kangaroo));
    kangaroo->Character()->SetHealthState(Character::HealthState::Unconscious);
    // No step runs between the knockout and the release, so the hero meets both at once and
    // letting go alone does not disarm it.
    Release(kangaroo);
    for (int i = 0; i < 5; ++i) {
        Step();
        EXPECT_TRUE(spring->IsActive()) << "frame " << i;
    }
    EXPECT_FALSE(kangaroo->Status()->collectEnergy);
    kangaroo->Character()->SetHealthState(Character::HealthState::Healthy);
    // The button is already up, so the first step after recovery disarms and energy collection
    // resumes.
    Step();
    EXPECT_FALSE(spring->IsActive());
    EXPECT_TRUE(kangaroo->Status()->collectEnergy);
}

TEST_F(SpringPunchTest, WhileArmedTheJumpKickWaitsASecondPastEachAim) {
    Hero* kangaroo = Kangaroo(1, 1, {0, 0, 0});
    // The kick is an extra move of some hero kinds; this one is given it.
    if (kangaroo->Movement.GetAction<Character::JumpKickAction>() == nullptr) {
        kangaroo->Movement.AddAction(std::make_unique<Character::JumpKickAction>(*kangaroo));
    }
    auto* kick = kangaroo->Movement.GetAction<Character::JumpKickAction>();
    ASSERT_NE(kick, nullptr);
    Charge(kangaroo);
    ASSERT_TRUE(Arm(kangaroo));
    // The aim runs on frames divisible by the interval. Stopping on such a frame means that the
    // delay has just been renewed, and 25 steps are enough to reach one at every 20th frame.
    ASSERT_TRUE(
        StepUntil([&] { return Engine::Time::frameCount() % SpringPunch::AimFrameInterval == 0; }, 25));
    // Two frames of slack cover the gap between the aim that set the delay and this check.
    EXPECT_GE(kick->delayUntil, Engine::Time::time() + SpringPunch::JumpKickBlock - 2 * Frame);
}

struct AimCase {
    const char* name;
    std::uint8_t team;
    Vector3 feet;
    Character::HealthState health;
    bool hidden;
    // The expected outcome, which also decides whether energy is spent, the call is made and the
    // glove lands.
    bool aimed;
};

class SpringPunchAimTest : public SpringPunchTest, public ::testing::WithParamInterface<AimCase> {};

/// A lone candidate is aimed at only when it is an enemy in reach, standing and not hidden; a punch at
/// anyone else is an ordinary punch: no energy, no call, no glove hit.
TEST_P(SpringPunchAimTest, OnlyAStandingVisibleEnemyInReachIsAimedAtAndPunchedByTheGlove) {
    const AimCase& c = GetParam();
    Hero* kangaroo = Kangaroo(1, 1, {0, 0, 0});
    Hero* other = Target(2, c.team, c.feet);
    SpringPunch* spring = SpringOf(kangaroo);
    FollowPunches(kangaroo);
    CountCalls(kangaroo);
    other->Character()->SetHealthState(c.health);
    if (c.hidden) {
        Character::AimDriver::AddToIgnored(other);
    }
    Charge(kangaroo);
    ASSERT_TRUE(Arm(kangaroo));
    // Kept rather than asserted, because false is the right answer for most rows. Those rows wait
    // the full forty frames, giving a wrong aim time to appear.
    const bool aimed = AimedAt(kangaroo, 2);
    EXPECT_EQ(aimed, c.aimed);
    EXPECT_EQ(spring->aimTarget.Get() == other, c.aimed);
    // A punch must start in every row, since an armed hero without an aim can still punch.
    ASSERT_TRUE(Punch(kangaroo));
    // The order of the operands matters. The wait runs first in every row, so a glove fired by
    // mistake has up to 20 frames to land before the counts below. Only then is a missing hit
    // forgiven where none is expected. Testing the flag first would skip that wait.
    ASSERT_TRUE(StepUntil([&] { return !GloveHits(other).empty(); }, 20) || !c.aimed);
    EXPECT_FLOAT_EQ(Energy(kangaroo), c.aimed ? 60.0f : 100.0f);
    EXPECT_EQ(calls.size(), c.aimed ? 1u : 0u);
    EXPECT_EQ(GloveHits(other).size(), c.aimed ? 1u : 0u);
}

// EnemyBeside stands 3.5 m to the side, so the aim is not limited to what is ahead.
// EnemyBeyondReach is at 5.3 m against a radius of 5. The last three stand at 2 m, so distance
// cannot be what rules them out.
INSTANTIATE_TEST_SUITE_P(
    Candidates, SpringPunchAimTest,
    ::testing::Values(
        AimCase{"Enemy", 2, {0, 0, 3.0f}, Character::HealthState::Healthy, false, true},
        AimCase{"EnemyBeside", 3, {-3.5f, 0, 0}, Character::HealthState::Healthy, false, true},
        AimCase{"EnemyBeyondReach", 2, {0, 0, 5.3f}, Character::HealthState::Healthy, false, false},
        AimCase{"Teammate", 1, {0, 0, 2.0f}, Character::HealthState::Healthy, false, false},
        AimCase{"KnockedOutEnemy", 2, {0, 0, 2.0f}, Character::HealthState::Unconscious, false, false},
        AimCase{"HiddenEnemy", 2, {0, 0, 2.0f}, Character::HealthState::Healthy, true, false}),
    CaseName<AimCase>);

TEST_F(SpringPunchTest, TheNearestEnemyIsAimedAtAndTheAimClearsWhenNoneIsLeft) {
    Hero* kangaroo = Kangaroo(1, 1, {0, 0, 0});
    // The farther enemy is created first and has the lower controller id, so choosing the first
    // candidate or the lowest id would fail the test.
    Hero* far = Target(2, 2, {0, 0, 4.0f});
    Hero* near = Target(3, 3, {2.5f, 0, 0});
    SpringPunch* spring = SpringOf(kangaroo);
    Charge(kangaroo);
    ASSERT_TRUE(Arm(kangaroo));
    ASSERT_TRUE(AimedAt(kangaroo, 3));
    EXPECT_EQ(spring->aimTarget.Get(), near);
    // The hero is still armed, so the regular refresh has to drop the hidden enemy and move on to
    // the one 4 m away.
    Character::AimDriver::AddToIgnored(near);
    ASSERT_TRUE(AimedAt(kangaroo, 2));
    EXPECT_EQ(spring->aimTarget.Get(), far);
    far->Character()->SetHealthState(Character::HealthState::Unconscious);
    // Neither enemy qualifies now, one being hidden and the other knocked out, so the id must
    // return to 0 and the pointer to null.
    ASSERT_TRUE(AimedAt(kangaroo, 0));
    EXPECT_EQ(spring->aimTarget.Get(), nullptr);
}

TEST_F(SpringPunchTest, AWallBetweenHandAndHeadCancelsTheGloveAndSpendsNothing) {
    Hero* kangaroo = Kangaroo(1, 1, {0, 0, 0});
    Hero* enemy = Target(2, 2, {0, 0, 3.5f});
    Engine::GameObject* wall = Engine::GameObject::Create("wall");
    wall->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
    // The box spans 1.8 to 2.0 m ahead, 1.5 m to each side and heights from 0 to 3 m. It therefore
    // stands between the hero at 0 and the enemy at 3.5 m, well clear of both.
    wall->transform()->SetPosition({0.0f, 1.5f, 1.9f});
    wall->AddComponent<Engine::BoxCollider>()->SetSize({3.0f, 3.0f, 0.2f});
    FollowPunches(kangaroo);
    CountCalls(kangaroo);
    Charge(kangaroo);
    ASSERT_TRUE(Arm(kangaroo));
    ASSERT_TRUE(AimedAt(kangaroo, 2)) << "the aim itself looks through walls";
    ASSERT_TRUE(Punch(kangaroo));
    for (int i = 0; i < 10; ++i) {
        Step();
    }
    EXPECT_FLOAT_EQ(Energy(kangaroo), 100.0f);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(GloveHits(enemy).empty());
}

struct FlightCase {
    const char* name;
    Vector3 feet;
};

class SpringPunchFlightTest : public SpringPunchTest, public ::testing::WithParamInterface<FlightCase> {};

/// Around a head 4.5 m from the punching hand: the glove lands reach / 15 s after the punch starts (in
/// the first frame at or after it), with twice the owner's attack, and costs one use; with the rest not
/// above one use the hero disarms on the next step.
TEST_P(SpringPunchFlightTest, TheGloveLandsAfterReachOverSpeedAndCostsOneUse) {
    Hero* kangaroo = Kangaroo(1, 1, {0, 0, 0});
    Hero* enemy = Target(2, 2, GetParam().feet);
    SpringPunch* spring = SpringOf(kangaroo);
    FollowPunches(kangaroo);
    CountCalls(kangaroo);
    // 60 is above the cost of 40, so the hero arms, and one punch leaves 20, which is too little
    // to stay armed.
    Charge(kangaroo, 60.0f);
    ASSERT_TRUE(Arm(kangaroo));
    ASSERT_TRUE(AimedAt(kangaroo, 2));
    ASSERT_TRUE(Punch(kangaroo));
    // A copy, so timing and hand are those of this punch even if the list grows later.
    const PunchStart start = starts.back();
    EXPECT_NEAR(start.reach, 4.5f, 0.35f) << "the placement puts the head about 4.5 m from the hand";
    // Read before another step runs: the cost is taken as the punch starts, not when the glove
    // lands.
    EXPECT_FLOAT_EQ(Energy(kangaroo), 20.0f);
    EXPECT_EQ(spring->useRightHand, start.right);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], start.right);
    // The hero disarms here while the glove is still out, so the hit awaited below also shows that
    // a glove in flight does not need its owner to stay armed.
    Step();
    EXPECT_FALSE(spring->IsActive()) << "20 left is not above one use";

    ASSERT_TRUE(StepUntil([&] { return !GloveHits(enemy).empty(); }, 20));
    const Taken hit = GloveHits(enemy).front();
    // A reach of 4.5 m gives 4.5 / 15 = 0.3 s. A punch started at 10.0 s must then land from 10.3
    // s up to one frame later, give or take a millisecond for rounding.
    const float flight = start.reach / 15.0f;
    EXPECT_GE(hit.time, start.time + flight - 1e-3f);
    EXPECT_LT(hit.time, start.time + flight + Frame + 1e-3f);
    EXPECT_EQ(hit.aggressor, kangaroo);
    auto* record = dynamic_cast<PlayerData*>(kangaroo->Character()->Data());
    ASSERT_NE(record, nullptr);
    EXPECT_FLOAT_EQ(hit.value, Character::IMatchForHero::Get().AttackValue(*record) * 2.0f);
    EXPECT_EQ(GloveHits(enemy).size(), 1u);
}

// Distances at the feet differ, from 4.3 m ahead to 4.9 m aside and about 4.8 m on the diagonal
// (3.4 times the square root of 2), because the reach is measured from the punching hand to the
// head. All stay within the aim radius of 5.
INSTANTIATE_TEST_SUITE_P(Placements, SpringPunchFlightTest,
                         ::testing::Values(FlightCase{"Ahead", {0, 0, 4.5f}},
                                           FlightCase{"AheadNearer", {0, 0, 4.3f}},
                                           FlightCase{"Aside", {4.9f, 0, 0}},
                                           FlightCase{"Behind", {0, 0, -4.4f}},
                                           FlightCase{"Diagonal", {3.4f, 0, 3.4f}}),
                         CaseName<FlightCase>);

TEST_F(SpringPunchTest, AFlightOfFourAndAHalfMetresTakesThreeTenths) {
    // Uses the built-in defaults, with no hero or catalog involved.
    SpringpunchProperties props;
    EXPECT_FLOAT_EQ(4.5f / props.gloveSpeed, 0.3f);
}

struct RetargetCase {
    const char* name;
    /// What happens to the hero fired at while the glove flies.
    enum class Then { Retargeted, Cleared, Gone } then;
};

class SpringPunchRetargetTest : public SpringPunchTest, public ::testing::WithParamInterface<RetargetCase> {};

TEST_P(SpringPunchRetargetTest, TheGloveLandsOnTheHeroItWasFiredAtOrOnNobody) {
    const RetargetCase& c = GetParam();
    Hero* kangaroo = Kangaroo(1, 1, {0, 0, 0});
    Hero* first = Target(2, 2, {0, 0, 4.5f});
    Hero* second = Target(3, 3, {4.0f, 0, 0});
    SpringPunch* spring = SpringOf(kangaroo);
    FollowPunches(kangaroo);
    // At 4 m the second enemy is nearer than the first at 4.5 m, so it has to be hidden for the
    // aim to settle on the first.
    Character::AimDriver::AddToIgnored(second);
    Charge(kangaroo);
    ASSERT_TRUE(Arm(kangaroo));
    ASSERT_TRUE(AimedAt(kangaroo, 2));
    ASSERT_TRUE(Punch(kangaroo));
    // The glove is out for about 0.3 s.
    Character::AimDriver::RemoveFromIgnored(second);
    // No step has run since the punch started, so each change below happens while the glove is in
    // flight.
    switch (c.then) {
    case RetargetCase::Then::Retargeted:
        Character::AimDriver::AddToIgnored(first);
        // Called directly because the next regular refresh may be up to 20 frames off, by which
        // time the glove could have landed.
        spring->UpdateAim();
        ASSERT_EQ(spring->aimTarget.Get(), second);
        break;
    case RetargetCase::Then::Cleared:
        Character::AimDriver::AddToIgnored(first);
        Character::AimDriver::AddToIgnored(second);
        spring->UpdateAim();
        ASSERT_EQ(spring->TargetControllerId(), 0);
        break;
    case RetargetCase::Then::Gone:
        // Hidden again, so that the surviving enemy does not become the new aim once the first is
        // destroyed.
        Character::AimDriver::AddToIgnored(second);
        // From here on the pointer serves only as an address to look up recorded hits and must not
        // be dereferenced.
        server.Destroy(first->gameObject());
        break;
    }
    // Runs the full count in every case instead of stopping at the first hit, because the test
    // must also show that nothing reaches the second enemy.
    for (int i = 0; i < 20; ++i) {
        Step();
    }
    EXPECT_TRUE(GloveHits(second).empty());
    if (c.then == RetargetCase::Then::Gone) {
        EXPECT_TRUE(GloveHits(first).empty());
    } else {
        EXPECT_EQ(GloveHits(first).size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, SpringPunchRetargetTest,
                         ::testing::Values(RetargetCase{"AimMovesToAnother", RetargetCase::Then::Retargeted},
                                           RetargetCase{"AimCleared", RetargetCase::Then::Cleared},
                                           RetargetCase{"FiredAtIsGone", RetargetCase::Then::Gone}),
                         CaseName<RetargetCase>);

TEST_F(SpringPunchTest, ThePunchCallIsRefusedWhereNoClientRuns) {
    Hero* kangaroo = Kangaroo(1, 1, {0, 0, 0});
    CountCalls(kangaroo);
    // Opened after the hero is set up, so only what the direct call logs is compared. The match is
    // exact, so a further error would fail it too.
    Engine::Testing::LogCapture log;
    SpringOf(kangaroo)->RpcPunch(true);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"RPC RpcPunch called on server."});
}

class SpringPunchRoleTest : public SpringPunchTest, public ::testing::WithParamInterface<RoleCase> {};

/// A human holding the button and punching, or a bot choosing its way from the consumer: the glove
/// lands once, and this machine is told of the spring punch once (through its own client on a host).
TEST_P(SpringPunchRoleTest, AnArmedPunchLandsTheGloveOnceAndIsToldOnce) {
    const RoleCase& c = GetParam();
    if (c.host) {
        // The role is set before any hero exists, so both heroes are created under it.
        BecomeHost();
    }
    Hero* kangaroo = Kangaroo(1, 1, {0, 0, 0}, c.bot);
    Hero* enemy = Target(2, 2, {0, 0, 3.0f});
    FollowPunches(kangaroo);
    CountCalls(kangaroo);
    Charge(kangaroo);
    Engine::Testing::LogCapture log;
    if (c.bot) {
        auto* record = dynamic_cast<PlayerData*>(kangaroo->Character()->Data());
        ASSERT_TRUE(record->IsBot());
        auto* bot = record->gameObject()->AddComponent<AI_Controller>();
        bot->hero = kangaroo;
        // The largest float never expires, so the controller stays disabled and the loop below
        // drives the Super's logic by itself.
        bot->disableUntil = std::numeric_limits<float>::max();
        // The choice rests on the consumer's kinds alone. PerUsage with ActivatedPerUsage must
        // give the variant that first activates and then hits.
        bot->Superpower = AI_Superpower::For(SpringOf(kangaroo)->EnergyConsumerKinds());
        ASSERT_NE(dynamic_cast<AI_SuperpowerActivateAndHit*>(bot->Superpower.get()), nullptr);
        bot->Superpower->SetUp(bot);
        // The bot has to arm, wait for an aim and punch by its own decisions, hence 200 frames
        // where the human's last wait has 20.
        ASSERT_TRUE(StepUntil(
            [&] {
                bot->Superpower->Update();
                return !GloveHits(enemy).empty();
            },
            200));
    } else {
        ASSERT_TRUE(Arm(kangaroo));
        ASSERT_TRUE(AimedAt(kangaroo, 2));
        ASSERT_TRUE(Punch(kangaroo));
        ASSERT_TRUE(StepUntil([&] { return !GloveHits(enemy).empty(); }, 20));
    }
    // One more step before counting gives a second hit or a late call the chance to show up.
    Step();
    EXPECT_EQ(GloveHits(enemy).size(), 1u);
    EXPECT_EQ(calls.size(), 1u);
    // 100 - 40 = 60: exactly one use was paid, so the bot did not fire a second glove either.
    EXPECT_FLOAT_EQ(Energy(kangaroo), 60.0f);
    // (A bot added by hand to a record also logs that its record names no ragdoll actions.)
    for (const std::string& line : log.Messages(Engine::LogType::Error)) {
        EXPECT_EQ(line.find("RPC"), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Roles, SpringPunchRoleTest, ::testing::ValuesIn(Testing::AllRoles()),
                         CaseName<RoleCase>);

} // namespace
} // namespace Vorn::Gameplay::Super

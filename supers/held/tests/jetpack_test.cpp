// The jetpack: its tuning and module, the thrust on the wire, ignition on the ground and in the air, the
// energy it needs and drains, the steering box, what ends a flight, the skin's back area, and its
// presentation with and without graphics, in each role of the authority and for a human and a bot.

#include "bots/AI_Controller.h"
#include "bots/AI_Superpower.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "hero/DamageInfo.h"
#include "hero/HeroPresentation.h"
#include "hero/JumpKickAction.h"
#include "hero/Movement.h"
#include "netcode/NetworkWriter.h"
#include "netplay/ByteCompression.h"
#include "supers/held/Jetpack.h"
#include "supers/held/JetpackAction.h"
#include "supers/held/JetpackEnergyConsumer.h"
#include "supers/held/JetpackFX.h"
#include "supers/held/JetpackProperties.h"
#include "supers/tests/RecordingSuperPresentation.h"
#include "supers/tests/SuperWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

using Character::Hero;
using Character::Super::JetpackAction;
using Engine::Vector3;
using Testing::CaseName;

// Shared base of the jetpack suites. Tests fly the wolf through FlyFrame and Fly, which refill the
// energy each frame, so a flight ends by the cause under test and not for lack of energy. Tests
// about energy call Charge, Hold and Step themselves.
class JetpackTest : public Testing::SuperWorld {
protected:
    void TearDown() override {
        // The graphics device and the headless flag are shared by the process and the presentation
        // test switches them, so they are put back even after a test that stopped half way.
        Engine::Application::SetGraphicsDeviceAvailable(true);
        Character::Superpower::IsHeadless = false;
        SuperWorld::TearDown();
    }

    Hero* Wolf(std::uint8_t controller, const Vector3& feet, bool bot = false) {
        // The controller number serves as the team too.
        PlayerData* record = Player(controller, controller, "h_wolf");
        if (bot) {
            record->GetComponent<Gameplay::Testing::FixedBackend>()->bot = true;
            EXPECT_TRUE(record->IsBot());
        }
        Hero* hero = HeroAt(record, feet);
        EXPECT_NE(JetOf(hero), nullptr);
        return hero;
    }
    /// The wolf standing on the floor, after its body has settled.
    Hero* StandingWolf(const Vector3& feet, bool bot = false) {
        Hero* hero = Wolf(1, feet, bot);
        // Ground contact can come while the body still sways. Six more frames let it come to rest,
        // since tests take the breast height here as their zero.
        EXPECT_TRUE(StepUntil([&] { return hero->Movement.IsOnGround(); }, 40)) << "stands";
        for (int i = 0; i < 6; ++i) {
            Step();
        }
        return hero;
    }
    static Jetpack* JetOf(const Hero* hero) { return dynamic_cast<Jetpack*>(SuperOf(hero)); }
    // The flight module lives on the authority. A client's copy has none, so this is for the
    // authority's hero.
    static JetpackAction* ActionOf(const Hero* hero) { return hero->Movement.GetAction<JetpackAction>(); }
    // Altitude is read at the breast, the part the steering target is tied to as well.
    static float BreastHeight(const Hero* hero) { return hero->Body.Breast.trans->position().y; }
    static void Hold(Hero* hero) { hero->Input().Super.Set(true); }
    static void Release(Hero* hero) { hero->Input().Super.Set(false); }
    /// One frame with the button held and the energy full.
    void FlyFrame(Hero* hero) {
        // The refill comes before the step, so what the last frame drained is made good before the
        // jetpack checks its energy.
        Charge(hero);
        Hold(hero);
        Step();
    }
    /// Holds for `seconds`; true when the jetpack burnt on every frame.
    bool Fly(Hero* hero, float seconds) {
        bool burning = true;
        // The time is summed in floats, so rounding can add a frame. Tests that need exact timing
        // read the clock instead.
        for (float t = 0.0f; t < seconds; t += Frame) {
            FlyFrame(hero);
            // One frame without fire makes the result false for good, but the hold goes on to its
            // full length.
            burning = burning && JetOf(hero)->Ignited();
        }
        return burning;
    }
};

TEST_F(JetpackTest, TheModuleRunsFirstWithTheCatalogTuningAndTheButtonAlwaysShowsReady) {
    Hero* wolf = Wolf(1, {0, 0, 0});
    Jetpack* jet = JetOf(wolf);
    ASSERT_NE(jet, nullptr);
    EXPECT_FLOAT_EQ(jet->Props.thrustAccelSpeed, 1.5f);
    EXPECT_FLOAT_EQ(jet->Props.thrustDecelSpeed, 1.5f);
    EXPECT_FLOAT_EQ(jet->Props.maxAltitude, 5.0f);
    EXPECT_FLOAT_EQ(jet->Props.flySpeed, 5.0f);
    EXPECT_EQ(KindsOf(jet->GetEnergyConsumer()), EnergyConsumerKind::PerSecond);

    JetpackAction* action = ActionOf(wolf);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(jet->Action(), action);
    // Order 0 puts the module in front, and so it sees what the other actions left from the frame
    // before. The release test relies on that for the ground flag.
    EXPECT_EQ(action->ExecutionOrder(), 0);
    ASSERT_FALSE(wolf->Movement.Actions().empty());
    EXPECT_EQ(wolf->Movement.Actions().front(), action) << "runs before every other action";
    // The module flies by its own copy of the tuning, and tests below change that copy without
    // touching the Super's.
    EXPECT_FLOAT_EQ(action->props.maxAltitude, jet->Props.maxAltitude);
    auto* consumer = dynamic_cast<JetpackEnergyConsumer*>(jet->GetEnergyConsumer());
    ASSERT_NE(consumer, nullptr);
    EXPECT_EQ(consumer->JetPackAction(), action);

    // An empty tank still shows the button as ready, so readiness says nothing about whether a
    // press will keep burning.
    Charge(wolf, 0.0f);
    Step();
    EXPECT_TRUE(jet->UIReadyToUse()) << "whatever the energy";
    EXPECT_FALSE(jet->IsInUse());
}

TEST(JetpackPropertiesTest, UnusableValuesGoBackToTheDefaults) {
    JetpackProperties props;
    // Not a number, negative and infinite are each tried on a different field in one pass, so each
    // field has to be judged by itself.
    props.thrustAccelSpeed = std::numeric_limits<float>::quiet_NaN();
    props.thrustDecelSpeed = -1.0f;
    props.maxAltitude = std::numeric_limits<float>::infinity();
    // Zero is accepted here, unlike the broken values above.
    props.flySpeed = 0.0f;
    props.Sanitise();
    const JetpackProperties defaults;
    EXPECT_FLOAT_EQ(props.thrustAccelSpeed, defaults.thrustAccelSpeed);
    EXPECT_FLOAT_EQ(props.thrustDecelSpeed, defaults.thrustDecelSpeed);
    EXPECT_FLOAT_EQ(props.maxAltitude, defaults.maxAltitude);
    EXPECT_FLOAT_EQ(props.flySpeed, 0.0f) << "a jetpack that only hovers is still a jetpack";
}

// The byte spreads -1 to 1 over 0 to 254. With 254 steps, thrust 0 falls exactly on (0 + 1) / 2 x
// 254 = 127 and survives the trip unchanged.
struct ThrustCase {
    const char* name;
    float thrust;
    std::uint8_t packed;
};

class JetpackThrustTest : public JetpackTest, public ::testing::WithParamInterface<ThrustCase> {};

TEST_P(JetpackThrustTest, TheModulesThrustTravelsAsOneByte) {
    const ThrustCase& c = GetParam();
    Hero* wolf = Wolf(1, {0, 0, 0});
    Jetpack* jet = JetOf(wolf);
    // Off, the module keeps whatever thrust it holds; the Super packs it every frame.
    ActionOf(wolf)->thrust = c.thrust;
    // The thrust is packed during the frame, so a step has to pass before the byte can be read.
    Step();
    EXPECT_EQ(jet->PackedThrust(), c.packed);
    EXPECT_EQ(Networking::ByteCompression::Compress254(c.thrust, -1.0f, 1.0f), c.packed);
    EXPECT_FLOAT_EQ(jet->Thrust(), c.thrust);
    // Thrust01 moves the same value to the range 0 to 1: -1 gives 0, 0 gives 0.5 and 1 gives 1.
    EXPECT_FLOAT_EQ(jet->Thrust01(), (c.thrust + 1.0f) * 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Values, JetpackThrustTest,
                         ::testing::Values(ThrustCase{"Sinking", -1.0f, 0}, ThrustCase{"Hovering", 0.0f, 127},
                                           ThrustCase{"Climbing", 1.0f, 254}),
                         CaseName<ThrustCase>);

struct DeltaCase {
    const char* name;
    std::uint64_t bit;
    std::vector<std::uint8_t> bytes;
};

class JetpackDeltaTest : public JetpackTest, public ::testing::WithParamInterface<DeltaCase> {};

TEST_P(JetpackDeltaTest, EachFieldTravelsAloneAfterTheTwoMasks) {
    Hero* wolf = Wolf(1, {0, 0, 0});
    Jetpack* jet = JetOf(wolf);
    Charge(wolf);
    Hold(wolf);
    Step();
    ASSERT_TRUE(jet->Ignited());
    // Fixes the value that the Thrust case expects as its last byte, 0x7F.
    ASSERT_EQ(jet->PackedThrust(), 127) << "ignition starts at thrust 0";
    // Ignition has marked fields as changed, so all are cleared and one is set again to see it
    // travel alone.
    jet->ClearAllDirtyBits();
    jet->SetDirtyBit(GetParam().bit);
    Netcode::NetworkWriter delta;
    EXPECT_TRUE(jet->OnSerialize(delta, false));
    EXPECT_EQ(delta.ToArray(), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Fields, JetpackDeltaTest,
                         ::testing::Values(DeltaCase{"Thrust", Jetpack::ThrustBit, {0x00, 0x10, 0x10, 0x7F}},
                                           DeltaCase{
                                               "Ignited", Jetpack::IgnitedBit, {0x00, 0x08, 0x08, 0x01}}),
                         CaseName<DeltaCase>);

// A case that names just a place is a human's hero on a dedicated server; the two flags turn it
// into a bot's or a host's.
struct PlacementCase {
    const char* name;
    Vector3 feet;
    bool bot = false;
    bool host = false;
};

class JetpackFlightTest : public JetpackTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(JetpackFlightTest, HeldOnTheGroundItIgnitesAtThrustZeroHoversAndClimbsAsTheThrustRises) {
    const PlacementCase& c = GetParam();
    if (c.host) {
        BecomeHost();
    }
    Hero* wolf = StandingWolf(c.feet, c.bot);
    Jetpack* jet = JetOf(wolf);
    JetpackAction* action = ActionOf(wolf);
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(wolf->Movement.IsOnGround());
    // Heights are compared with this standing breast height, which is above the floor by the
    // hero's own build.
    const float ground = BreastHeight(wolf);

    FlyFrame(wolf);
    ASSERT_TRUE(jet->Ignited()) << "on the frame the press is seen";
    EXPECT_TRUE(action->Ignition());
    EXPECT_TRUE(action->Boost());
    EXPECT_FLOAT_EQ(action->thrust, 0.0f);
    EXPECT_EQ(jet->PackedThrust(), 127);
    const float ignited = Engine::Time::time();

    // The thrust rises 1.5 a second from 0, a physics step at a time.
    float previousThrust = 0.0f;
    // 0.6 s at 1.5 a second gives 0.9, so the thrust stays below its cap of 1 in this loop and the
    // straight line can be checked on every frame.
    while (Engine::Time::time() - ignited < 0.6f) {
        FlyFrame(wolf);
        const float elapsed = Engine::Time::time() - ignited;
        // The thrust moves in whole physics steps, so it may be off the line by up to one step's
        // worth.
        EXPECT_NEAR(action->thrust, 1.5f * elapsed, 1.5f * PhysicsStep + 1e-4f) << "at " << elapsed << " s";
        EXPECT_GE(action->thrust, previousThrust);
        previousThrust = action->thrust;
        // By 0.15 s the thrust is 0.225, and a target rising at 5 m/s times the thrust has gone
        // about 0.08 m. That is well inside the 0.25 m allowed for the body's sway.
        if (elapsed <= 0.15f + 1e-4f) {
            EXPECT_NEAR(BreastHeight(wolf), ground, 0.25f) << "hovers at first, at " << elapsed << " s";
        }
        ASSERT_TRUE(jet->Ignited());
    }
    // At thrust t the target climbs 5 t m/s: about 0.9 m by 0.6 s, then 5 m/s at full thrust.
    EXPECT_GT(BreastHeight(wolf) - ground, 0.4f);
    // One second in all would give 1.5, so the thrust must have stopped at 1, which packs to 254.
    ASSERT_TRUE(Fly(wolf, 0.4f));
    EXPECT_FLOAT_EQ(action->thrust, 1.0f);
    EXPECT_EQ(jet->PackedThrust(), 254);
    EXPECT_GT(BreastHeight(wolf) - ground, 1.6f);
    EXPECT_FALSE(wolf->Movement.IsOnGround());

    // Held on, the thrust swings it about the height limit above the floor: past the limit the thrust
    // needs 2/3 s to turn, some 1.7 m of climb at the most.
    ASSERT_TRUE(Fly(wolf, 1.0f));
    float lowest = BreastHeight(wolf);
    float highest = lowest;
    // 80 frames are 4 s, long enough for the swing to pass the limit both ways.
    for (int i = 0; i < 80; ++i) {
        FlyFrame(wolf);
        lowest = std::min(lowest, BreastHeight(wolf));
        highest = std::max(highest, BreastHeight(wolf));
    }
    EXPECT_GT(lowest, 5.0f - 2.0f);
    EXPECT_LT(highest, 5.0f + 2.0f);
    // Both sides are checked: a hero stuck just under the limit or resting above it would stay in
    // the band of 2 m but fail one of these.
    EXPECT_GT(highest, 5.0f) << "it reaches the limit";
    EXPECT_LT(lowest, 5.0f) << "and sinks back below it";
}

TEST_P(JetpackFlightTest, ReleasedInTheAirItSinksAndGoesOutOnTheFirstGroundContact) {
    const PlacementCase& c = GetParam();
    if (c.host) {
        BecomeHost();
    }
    Hero* wolf = StandingWolf(c.feet, c.bot);
    Jetpack* jet = JetOf(wolf);
    ASSERT_TRUE(Fly(wolf, 1.2f));
    const float released = BreastHeight(wolf);
    // Leaves room for the fall of more than 1.5 m that is checked at the end.
    ASSERT_GT(released, 2.5f);
    Release(wolf);

    // The module reads the walk's ground flag of the frame before, as it runs first.
    bool groundSeen = false;
    float lowest = released;
    int frames = 0;
    // The cap of 100 frames, 5 s, ends the loop if the jetpack never goes out, and the assertion
    // after it then fails.
    while (jet->Ignited() && frames++ < 100) {
        // Read before the step, because this is the value the module will see during it. Read
        // afterwards, it would be a frame too new and the check would fail on the landing frame.
        groundSeen = wolf->Movement.IsOnGround();
        // Refilled without holding, so neither the button nor an empty tank can be what puts it
        // out.
        Charge(wolf);
        Step();
        lowest = std::min(lowest, BreastHeight(wolf));
        if (jet->Ignited()) {
            EXPECT_FALSE(groundSeen) << "burning on after ground contact, frame " << frames;
        }
    }
    ASSERT_FALSE(jet->Ignited());
    EXPECT_TRUE(groundSeen) << "out only once the ground is reached";
    EXPECT_LT(lowest, released - 1.5f) << "it sank";
    EXPECT_GT(frames, 4) << "not at once on release";
    EXPECT_FALSE(ActionOf(wolf)->Boost());
}

// The places away from the origin would show a height or a target that was measured from the
// world's centre instead of from the hero.
INSTANTIATE_TEST_SUITE_P(Placements, JetpackFlightTest,
                         ::testing::Values(PlacementCase{"DedicatedServerAtTheOrigin", {0, 0, 0}},
                                           PlacementCase{"DedicatedServerAside", {6, 0, -4}},
                                           PlacementCase{"DedicatedServerFarCorner", {-12, 0, 15}},
                                           PlacementCase{"DedicatedServerBot", {3, 0, 3}, true},
                                           PlacementCase{"HostHero", {-5, 0, 2}, false, true},
                                           PlacementCase{"HostBot", {2, 0, -7}, true, true}),
                         CaseName<PlacementCase>);

struct JetpackEnergyCase {
    const char* name;
    float energy;
    bool burns;
};

class JetpackEnergyTest : public JetpackTest, public ::testing::WithParamInterface<JetpackEnergyCase> {};

/// Below one energy a held button ignites and puts the jetpack out in the same frame, every frame.
TEST_P(JetpackEnergyTest, EnergyOfOneKeepsItBurningLessPutsItOutInTheFrameItIgnites) {
    const JetpackEnergyCase& c = GetParam();
    Hero* wolf = StandingWolf({0, 0, 0});
    Jetpack* jet = JetOf(wolf);
    JetpackAction* action = ActionOf(wolf);
    // Records each change in order, so an on and off inside a single step is seen even though the
    // state looks the same before and after it.
    std::vector<bool> changes;
    auto onChange = [&](bool value) { changes.push_back(value); };
    action->OnIgnitionChanged.Add(onChange);
    Charge(wolf, c.energy);
    Hold(wolf);
    Step();
    EXPECT_EQ(jet->Ignited(), c.burns);
    EXPECT_EQ(action->Ignition(), c.burns);
    // With enough energy there is one change, on. Below one energy the same step gives on and then
    // off.
    const std::vector<bool> expected = c.burns ? std::vector<bool>{true} : std::vector<bool>{true, false};
    EXPECT_EQ(changes, expected);
    if (!c.burns) {
        for (int frame = 1; frame < 4; ++frame) {
            Step();
            EXPECT_FALSE(jet->Ignited());
            // Two changes a step, counting the step before the loop: after frame 1 there are 4,
            // after frame 3 there are 8.
            EXPECT_EQ(changes.size(), static_cast<std::size_t>(2 * (frame + 1))) << "on and off each frame";
        }
        EXPECT_FLOAT_EQ(wolf->Status()->Energy(), c.energy) << "nothing is spent without burning";
    }
}

// One is the least that burns, and the bound includes it: 1.0 flies and 0.99 does not.
INSTANTIATE_TEST_SUITE_P(Energies, JetpackEnergyTest,
                         ::testing::Values(JetpackEnergyCase{"ExactlyOne", 1.0f, true},
                                           JetpackEnergyCase{"JustBelowOne", 0.99f, false},
                                           JetpackEnergyCase{"None", 0.0f, false}),
                         CaseName<JetpackEnergyCase>);

// The share is the part of the full cost that a given thrust pays.
struct DrainCase {
    const char* name;
    float thrust;
    float share;
};

class JetpackDrainTest : public JetpackTest, public ::testing::WithParamInterface<DrainCase> {};

TEST_P(JetpackDrainTest, TheDrainIsTheCostPerSecondScaledByTheThrust) {
    const DrainCase& c = GetParam();
    Hero* wolf = Wolf(1, {0, 0, 0});
    auto* consumer = dynamic_cast<JetpackEnergyConsumer*>(JetOf(wolf)->GetEnergyConsumer());
    ASSERT_NE(consumer, nullptr);
    const float cost = wolf->Status()->energyConfig.energyConsumption;
    ASSERT_FLOAT_EQ(cost, 40.0f);
    Charge(wolf, 50.0f);
    Step();
    // The thrust is set after the step and the consumer is called directly, so nothing moves the
    // thrust between setting it and paying for it.
    ActionOf(wolf)->thrust = c.thrust;
    consumer->Consume();
    // While hovering, half the cost is due: 50 - 40 x 0.05 x 0.5 = 49.
    EXPECT_NEAR(wolf->Status()->Energy(), 50.0f - cost * Frame * c.share, 1e-4f);
    EXPECT_FLOAT_EQ(JetpackEnergyConsumer::ThrustShare(c.thrust), c.share);
}

// The share is (thrust + 1) / 2 kept within 0 to 1. Without the lower bound a thrust of -1.5 would
// give -0.25, and the drain would add energy.
INSTANTIATE_TEST_SUITE_P(Thrusts, JetpackDrainTest,
                         ::testing::Values(DrainCase{"SinkingFully", -1.0f, 0.0f},
                                           DrainCase{"Hovering", 0.0f, 0.5f},
                                           DrainCase{"ClimbingFully", 1.0f, 1.0f},
                                           DrainCase{"BelowTheRange", -1.5f, 0.0f},
                                           DrainCase{"AboveTheRange", 2.0f, 1.0f}),
                         CaseName<DrainCase>);

TEST_F(JetpackTest, ABurningFlightDrainsHalfTheCostPerSecondWhileHovering) {
    Hero* wolf = StandingWolf({0, 0, 0});
    JetpackAction* action = ActionOf(wolf);
    // With no acceleration the thrust stays at the 0 it ignites with, so the cost a second is
    // constant and can be added up.
    action->props.thrustAccelSpeed = 0.0f;
    Charge(wolf, 50.0f);
    Hold(wolf);
    Step();
    ASSERT_TRUE(JetOf(wolf)->Ignited());
    // Read after the igniting frame, so whatever that frame costs is left out of the sum.
    const float start = wolf->Status()->Energy();
    for (int i = 0; i < 10; ++i) {
        Hold(wolf);
        Step();
        ASSERT_FLOAT_EQ(action->thrust, 0.0f) << "held at thrust 0";
    }
    // Half of 40 a second over ten frames of 0.05 s comes to 10 energy.
    EXPECT_NEAR(start - wolf->Status()->Energy(), 20.0f * 10 * Frame, 0.05f);
}

// Target and result are given as offsets from the breast, which keeps the numbers the same
// wherever the hero is.
struct SteerCase {
    const char* name;
    Vector3 target;
    Vector3 step;
    Vector3 expected;
};

class JetpackSteerTest : public ::testing::TestWithParam<SteerCase> {};

TEST_P(JetpackSteerTest, AStepIsCutToThirtyCentimetresAndTheTargetKeptInTheBoxAroundTheBreast) {
    const SteerCase& c = GetParam();
    // Away from the origin on all three axes, so a step or a box taken around zero would give
    // other results.
    const Vector3 breast{2.0f, 1.5f, -3.0f};
    const Vector3 got = JetpackAction::Steer(breast + c.target, c.step, breast);
    EXPECT_NEAR(got.x - breast.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(got.y - breast.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(got.z - breast.z, c.expected.z, 1e-5f);
    // The box holds for each axis alone, so a corner offset may be longer than 0.3 m in total. The
    // step, by contrast, is cut by its length.
    for (float offset : {got.x - breast.x, got.y - breast.y, got.z - breast.z}) {
        EXPECT_LE(std::abs(offset), JetpackAction::MaxTargetOffset + 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, JetpackSteerTest,
    ::testing::Values(
        SteerCase{"ShortStepKept", {0, 0, 0}, {0.1f, 0, 0}, {0.1f, 0, 0}},
        SteerCase{"StepOfExactlyTheLimit", {0, 0, 0}, {0, 0, 0.3f}, {0, 0, 0.3f}},
        SteerCase{"LongStepCut", {0, 0, 0}, {0, 0, -0.5f}, {0, 0, -0.3f}},
        SteerCase{"LongDiagonalCutAlongItsDirection", {0, 0, 0}, {0.6f, 0, 0.8f}, {0.18f, 0, 0.24f}},
        SteerCase{"LeashedOnEachAxis", {0.25f, 0, -0.2f}, {0.2f, 0, -0.2f}, {0.3f, 0, -0.3f}},
        SteerCase{"AFarTargetIsPulledBack", {2.0f, -1.0f, 0.1f}, {0, 0, 0}, {0.3f, -0.3f, 0.1f}},
        SteerCase{"NoInput", {0.1f, 0.2f, -0.1f}, {0, 0, 0}, {0.1f, 0.2f, -0.1f}}),
    CaseName<SteerCase>);

// The goal is the value the thrust heads for: 1 climbs fully, -1 sinks fully and -0.1 sinks
// slowly.
struct GoalCase {
    const char* name;
    bool boost;
    float targetHeight;
    bool overGround;
    float goal;
};

class JetpackGoalTest : public ::testing::TestWithParam<GoalCase> {};

TEST_P(JetpackGoalTest, TheThrustClimbsWhileHeldBelowTheLimitAndSinksOtherwise) {
    const GoalCase& c = GetParam();
    // The base is 1 m and the altitude 5 m, so the limit is at 6 m. A target at 5.9 still climbs,
    // and one at exactly 6.0 already turns down.
    EXPECT_FLOAT_EQ(JetpackAction::ThrustGoal(c.boost, c.targetHeight, 1.0f, 5.0f, c.overGround), c.goal);
}

// Over nothing the goal is -0.1 although the target at 3 m is far below the limit: without ground
// a hold does not climb.
INSTANTIATE_TEST_SUITE_P(Goals, JetpackGoalTest,
                         ::testing::Values(GoalCase{"HeldBelowTheLimit", true, 5.9f, true, 1.0f},
                                           GoalCase{"HeldAtTheLimit", true, 6.0f, true, -1.0f},
                                           GoalCase{"HeldOverNothing", true, 3.0f, false, -0.1f},
                                           GoalCase{"LetGo", false, 2.0f, true, -1.0f}),
                         CaseName<GoalCase>);

// Over a drop the limit is measured from the hero: held high above nothing, it still sinks slowly.
TEST(JetpackLimitTest, OverADropTheLimitIsMeasuredFromTheHeroNotFromHeightZero) {
    struct Case {
        bool overGround;
        float ground;
        float breast;
        float base;
    };
    // With ground below, the base is the ground's height. Without it the breast's own height is
    // used and the ground value is ignored, also below zero, as the -30 case shows.
    for (const Case& c : {Case{true, 1.0f, 4.0f, 1.0f}, Case{false, 0.0f, 4.0f, 4.0f},
                          Case{false, 0.0f, 20.0f, 20.0f}, Case{false, 0.0f, -30.0f, -30.0f}}) {
        const float base = JetpackAction::LimitBase(c.overGround, c.ground, c.breast);
        EXPECT_FLOAT_EQ(base, c.base) << c.breast;
        if (!c.overGround) {
            // 0.3 m is as far above the breast as the steering box lets the target go. That is
            // always under a limit 5 m above the breast, so the slow sinking must come from the
            // absent ground and not from the limit.
            EXPECT_FLOAT_EQ(JetpackAction::ThrustGoal(true, c.breast + 0.3f, base, 5.0f, false), -0.1f)
                << c.breast;
        }
    }
}

class JetpackDropTest : public JetpackTest, public ::testing::WithParamInterface<float> {};

// No ground within the ray's 15 m: a held jetpack sinks slowly (a tenth of the flying speed) at any height.
TEST_P(JetpackDropTest, HeldHighOverADropItSinksSlowly) {
    // Spawned in mid-air and not through StandingWolf, which would wait for a floor it does not
    // reach in time.
    Hero* wolf = Wolf(1, {0, GetParam(), 0});
    // A short flight comes first, so the fall before ignition and the start of the ramp mostly
    // stay out of the measured second.
    ASSERT_TRUE(Fly(wolf, 0.2f));
    EXPECT_FALSE(ActionOf(wolf)->isOverGround);
    const float start = BreastHeight(wolf);
    ASSERT_TRUE(Fly(wolf, 1.0f));
    const float sunk = start - BreastHeight(wolf);
    // 0.1 x 5 m/s for a second, with slack for the thrust's ramp; at full speed it would be about 3 m.
    EXPECT_GT(sunk, 0.2f);
    // The upper bound is what tells slow sinking from a full sink or a free fall.
    EXPECT_LT(sunk, 1.0f);
}

// 18 m is just beyond the ray's reach and the others far beyond it, so the sinking is shown not to
// depend on the height.
INSTANTIATE_TEST_SUITE_P(Heights, JetpackDropTest, ::testing::Values(18.0f, 25.0f, 40.0f));

// Inputs have length 1, so the product with the movement below is the distance in metres along the
// input.
struct SteerFlightCase {
    const char* name;
    Vector3 input;
};

class JetpackSteerFlightTest : public JetpackTest, public ::testing::WithParamInterface<SteerFlightCase> {};

TEST_P(JetpackSteerFlightTest, SteeringAtSpeedMovesTheHeroAlongTheInputWithTheTargetNearTheBreast) {
    const Vector3 input = GetParam().input;
    Hero* wolf = StandingWolf({0, 0, 0});
    JetpackAction* action = ActionOf(wolf);
    // Gets the wolf off the floor first, so that friction and the walk do not blur the distance.
    ASSERT_TRUE(Fly(wolf, 0.8f));
    // Far faster than the leash allows: every step is cut, and the target never strays.
    action->props.flySpeed = 40.0f;
    const Vector3 start = wolf->Body.Breast.trans->position();
    wolf->Input().move = {input.x, input.z};
    for (int i = 0; i < 10; ++i) {
        FlyFrame(wolf);
        const Vector3 breast = wolf->Body.Breast.trans->position();
        // Twice the box of 0.3 m is allowed, since the breast is read after the frame and may have
        // moved since the target was last cut.
        EXPECT_LE(std::abs(action->targetPos.x - breast.x), 0.6f) << "frame " << i;
        EXPECT_LE(std::abs(action->targetPos.z - breast.z), 0.6f) << "frame " << i;
    }
    const Vector3 moved = wolf->Body.Breast.trans->position() - start;
    const float along = moved.x * input.x + moved.z * input.z;
    EXPECT_GT(along, 1.5f) << "moves along the input";
    // 0.3 m a physics step is the highest speed the target can have. Times the half second of ten
    // frames this gives the bound, with 0.5 m added for the momentum and swing of the body.
    EXPECT_LT(along, 0.3f / PhysicsStep * 10 * Frame + 0.5f) << "no faster than 0.3 m a step";
}

INSTANTIATE_TEST_SUITE_P(Inputs, JetpackSteerFlightTest,
                         ::testing::Values(SteerFlightCase{"Right", {1, 0, 0}},
                                           SteerFlightCase{"Back", {0, 0, -1}},
                                           SteerFlightCase{"Diagonal", {-0.6f, 0, 0.8f}}),
                         CaseName<SteerFlightCase>);

enum class Ending { JumpKick, KnockOut, MovementDisabled };

struct EndingCase {
    const char* name;
    Ending ending;
};

class JetpackEndingTest : public JetpackTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(JetpackEndingTest, TheFlightEndsAtOnce) {
    const EndingCase& c = GetParam();
    Hero* wolf = StandingWolf({0, 0, 0});
    Character::JumpKickAction* kick = nullptr;
    if (c.ending == Ending::JumpKick) {
        // The hero flies without a jump kick in the other cases. The pointer is taken before the
        // move, because Movement owns the action from then on.
        auto made = std::make_unique<Character::JumpKickAction>(*wolf);
        kick = made.get();
        wolf->Movement.AddAction(std::move(made));
        // The jetpack takes up the kick although it was added later than the jetpack's own module.
        ASSERT_EQ(ActionOf(wolf)->kicking, kick);
    }
    Jetpack* jet = JetOf(wolf);
    ASSERT_TRUE(Fly(wolf, 0.8f));
    ASSERT_FALSE(wolf->Movement.IsOnGround());
    switch (c.ending) {
    case Ending::JumpKick:
        // Kicking from a coast: the button is let go, so nothing ignites it again.
        Release(wolf);
        Step();
        ASSERT_TRUE(jet->Ignited()) << "coasting";
        // The kick's start puts the jetpack out within this call, before any frame runs, as the
        // next check shows.
        kick->IsKicking.SetValue(true);
        EXPECT_FALSE(ActionOf(wolf)->Ignition()) << "the kick's start";
        break;
    case Ending::KnockOut:
        // The button is still held here, so the jetpack must also refuse to ignite again while the
        // hero is unconscious.
        wolf->Status()->AddDamage(Character::DamageInfo(HeroAt(2, 2, "h_alien", {8, 0, 8}),
                                                        Character::DamageType::KnockOutCollider,
                                                        Character::DamageFlags::None, 1.0f));
        ASSERT_EQ(wolf->Status()->GetHealthState(), Character::HealthState::Unconscious);
        EXPECT_FALSE(ActionOf(wolf)->Ignition()) << "the health change";
        break;
    case Ending::MovementDisabled:
        // Two seconds outlast the 17 frames, 0.85 s, that follow. This is not noticed at once like
        // the other endings but in the next step, so there is no check right after it.
        wolf->Movement.DisableUntil(Engine::Time::time() + 2.0f);
        break;
    }
    Step();
    EXPECT_FALSE(jet->Ignited());
    EXPECT_FALSE(ActionOf(wolf)->Ignition());
    const float height = BreastHeight(wolf);
    // A climb carries on for a moment before the hero falls.
    for (int i = 0; i < 16; ++i) {
        // With the energy full again, staying out is due to the ending itself. In the two cases
        // that keep the button down, this shows that holding on does not help.
        Charge(wolf);
        Step();
        EXPECT_FALSE(jet->Ignited()) << "frame " << i;
    }
    EXPECT_LT(BreastHeight(wolf), height - 1.0f) << "nothing holds it up";
}

INSTANTIATE_TEST_SUITE_P(Endings, JetpackEndingTest,
                         ::testing::Values(EndingCase{"JumpKick", Ending::JumpKick},
                                           EndingCase{"KnockOut", Ending::KnockOut},
                                           EndingCase{"MovementDisabled", Ending::MovementDisabled}),
                         CaseName<EndingCase>);

TEST_F(JetpackTest, ABlockedSuperGoesOutAndCannotIgniteForAQuarterSecondAfterTheBlock) {
    Hero* wolf = StandingWolf({0, 0, 0});
    Jetpack* jet = JetOf(wolf);
    ASSERT_TRUE(Fly(wolf, 0.3f));
    jet->SetCanBeUsed(false);
    // Two frames, since the jetpack may still burn in the first one after the block.
    FlyFrame(wolf);
    FlyFrame(wolf);
    EXPECT_FALSE(jet->Ignited()) << "out on the frame after the block";
    jet->SetCanBeUsed(true);
    const float unblocked = Engine::Time::time();
    // The condition looks one frame ahead and runs a step only if it ends before the quarter
    // second is over: at 0.05 s a frame that is four steps, up to 0.20 s. The step that would land
    // on 0.25 s is left to the wait below.
    while (Engine::Time::time() + Frame < unblocked + 0.25f - 1e-3f) {
        FlyFrame(wolf);
        EXPECT_FALSE(jet->Ignited()) << Engine::Time::time() - unblocked << " s after the block";
    }
    // The button has been down all along, so the jetpack comes back by itself, within three frames
    // of the end of the pause.
    ASSERT_TRUE(StepUntil(
        [&] {
            Charge(wolf);
            Hold(wolf);
            return jet->Ignited();
        },
        3));
}

TEST_F(JetpackTest, TheSkinsBackAreaIsHiddenExactlyWhileIgnited) {
    Hero* wolf = StandingWolf({0, 0, 0});
    Jetpack* jet = JetOf(wolf);
    constexpr std::uint32_t all = 0x1FE;
    EXPECT_EQ(jet->OverrideSkinVisibility(all), all);
    FlyFrame(wolf);
    ASSERT_TRUE(jet->Ignited());
    // One area is cleared and the other bits pass through. Asked for the back area alone, it
    // leaves nothing.
    EXPECT_EQ(jet->OverrideSkinVisibility(all), all & ~Jetpack::BackArea);
    EXPECT_EQ(jet->OverrideSkinVisibility(Jetpack::BackArea), 0u);
    // An empty tank puts it out with the button still held, so the mask follows the burning and
    // not the press.
    Charge(wolf, 0.0f);
    Step();
    ASSERT_FALSE(jet->Ignited());
    EXPECT_EQ(jet->OverrideSkinVisibility(all), all);
}

// A loopback client without a player of its own: its copies stay short of ready, which is enough to see
// that the two fields reach it and that it holds no flight of its own.
TEST_F(JetpackTest, AClientReceivesTheFlightAsTheTwoFieldsAlone) {
    Connect(a);
    Hero* wolf = StandingWolf({0, 0, 0});
    Jetpack* jet = JetOf(wolf);
    Jetpack* copy = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The copy can exist before its link to the hero does, so the wait asks for both.
            copy = CopyOn<Jetpack>(a, jet->netId());
            return copy != nullptr && copy->Hero() != nullptr;
        },
        40));
    EXPECT_NE(copy, jet);
    EXPECT_EQ(copy->Action(), nullptr) << "the flight is the authority's";

    // After 0.8 s the thrust is at its cap of 1 and no longer changes. Earlier the client would
    // chase a value that moves every frame, and the equality below might never be met.
    ASSERT_TRUE(Fly(wolf, 0.8f));
    ASSERT_TRUE(StepUntil(
        [&] {
            FlyFrame(wolf);
            return copy->Ignited() && copy->PackedThrust() == jet->PackedThrust();
        },
        10));
    EXPECT_TRUE(copy->IsInUse());
    EXPECT_GT(copy->Thrust(), 0.5f);
    // The mask is worked out from the ignited flag the client received, as it has no module to
    // ask.
    EXPECT_EQ(copy->OverrideSkinVisibility(0x1FE), 0x1FEu & ~Jetpack::BackArea);

    Charge(wolf, 0.0f);
    ASSERT_TRUE(StepUntil([&] { return !copy->Ignited(); }, 10));
    EXPECT_EQ(copy->OverrideSkinVisibility(0x1FE), 0x1FEu);
}

TEST_F(JetpackTest, TheHostsOwnHeroShakesTheCameraOnEachIgnition) {
    BecomeHost();
    Testing::RecordingSuperPresentation presentation;
    Hero* wolf = StandingWolf({0, 0, 0});
    Jetpack* jet = JetOf(wolf);
    // The wolf belongs to controller 1 and not to the host's own player, so its first flight must
    // leave the camera still.
    ASSERT_FALSE(wolf->Character()->IsControlledLocally());
    ASSERT_TRUE(Fly(wolf, 0.3f));
    EXPECT_TRUE(presentation.Calls("ShakeCamera").empty()) << "another machine's hero";
    // Ends this flight, so the next one begins with a new ignition after the change of owner.
    Charge(wolf, 0.0f);
    ASSERT_TRUE(StepUntil([&] { return !jet->Ignited(); }, 5));

    // The host's player takes the wolf as its own.
    PlayerData* record = PlayerData::FindByController(1);
    ASSERT_NE(record, nullptr);
    Networking::NetworkPlayer::Local()->SetPlayerID(record->PlayerID());
    ASSERT_TRUE(wolf->Character()->IsControlledLocally());
    for (std::size_t flight = 1; flight <= 2; ++flight) {
        ASSERT_TRUE(Fly(wolf, 0.3f));
        // The count equals the number of flights so far: one shake for an ignition, none for the
        // frames that burn on after it.
        EXPECT_EQ(presentation.Calls("ShakeCamera", wolf).size(), flight);
        Charge(wolf, 0.0f);
        ASSERT_TRUE(StepUntil([&] { return !jet->Ignited(); }, 5));
        EXPECT_EQ(presentation.Calls("ShakeCamera", wolf).size(), flight) << "none on going out";
    }
}

struct BotCase {
    const char* name;
    bool host;
    Vector3 feet;
};

class JetpackBotTest : public JetpackTest, public ::testing::WithParamInterface<BotCase> {};

/// The bot's held-Super behaviour, picked from the consumer's kind, holds the button for a share of what
/// its energy buys: the wolf climbs, and once let go sinks and lands.
TEST_P(JetpackBotTest, ABotsHoldFliesTheHeroAndItLandsAfterwards) {
    if (GetParam().host) {
        BecomeHost();
    }
    Hero* wolf = StandingWolf(GetParam().feet, true);
    Jetpack* jet = JetOf(wolf);
    const float standing = BreastHeight(wolf);
    auto* record = dynamic_cast<PlayerData*>(wolf->Character()->Data());
    ASSERT_NE(record, nullptr);
    auto* bot = record->gameObject()->AddComponent<AI_Controller>();
    bot->hero = wolf;
    // Keeps the controller itself disabled for the whole test, so the button is moved by the
    // Update calls below and by nothing else.
    bot->disableUntil = std::numeric_limits<float>::max();
    bot->Superpower = AI_Superpower::For(jet->EnergyConsumerKinds());
    ASSERT_NE(dynamic_cast<AI_SuperpowerPerSecond*>(bot->Superpower.get()), nullptr);
    // Called after the hero is set, since the behaviour works on the controller it is given here.
    bot->Superpower->SetUp(bot);
    // The energy is filled once and never again, so the bot has to live on what it has and the
    // final check can see the cost.
    Charge(wolf);

    bool flew = false;
    float highest = standing;
    // Ends when the jetpack has burnt and gone out again. A bot that never ignites, or never lets
    // go, runs into the cap of 300 frames, 15 s.
    for (int frame = 0; frame < 300 && !(flew && !jet->Ignited()); ++frame) {
        // The behaviour runs before the step, so a press or release it makes counts in the same
        // frame.
        bot->Superpower->Update();
        Step();
        flew = flew || jet->Ignited();
        highest = std::max(highest, BreastHeight(wolf));
    }
    ASSERT_TRUE(flew);
    EXPECT_FALSE(jet->Ignited()) << "the hold ends and the hero comes down";
    // The test never touches the button, so it was the bot that let go.
    EXPECT_FALSE(wolf->Input().Super.State());
    EXPECT_GT(highest, standing + 1.0f);
    EXPECT_LT(BreastHeight(wolf), standing + 0.5f);
    EXPECT_LT(wolf->Status()->Energy(), 100.0f) << "the flight was paid for";
}

INSTANTIATE_TEST_SUITE_P(Roles, JetpackBotTest,
                         ::testing::Values(BotCase{"DedicatedServer", false, {0, 0, 0}},
                                           BotCase{"DedicatedServerAside", false, {-6, 0, 9}},
                                           BotCase{"Host", true, {4, 0, -3}}),
                         CaseName<BotCase>);

struct ViewCase {
    const char* name;
    bool headless;
    bool host;
};

class JetpackPresentationTest : public JetpackTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(JetpackPresentationTest, HeadlessItsPresentationIsGoneAndElseTheEffectsFollowIgnition) {
    const ViewCase& c = GetParam();
    // Set before the hero spawns, as the presentation is kept or removed when the Super starts up.
    Engine::Application::SetGraphicsDeviceAvailable(!c.headless);
    if (c.host) {
        BecomeHost();
    }
    Testing::RecordingSuperPresentation presentation;
    Hero* wolf = StandingWolf({0, 0, 0});
    Jetpack* jet = JetOf(wolf);
    ASSERT_EQ(Character::Superpower::IsHeadless, c.headless);
    Engine::GameObject* object = jet->gameObject();
    auto* fx = object->GetComponent<JetpackFX>();
    // Despite the name this holds all four particle systems, dust and smoke included. The search
    // takes in inactive children too, so an empty result means that they are gone and not just
    // switched off.
    const auto flames = object->GetComponentsInChildren<Engine::ParticleSystem>(true);
    const auto lines = object->GetComponentsInChildren<Engine::LineRenderer>(true);
    const auto sounds = object->GetComponentsInChildren<Engine::AudioSource>(true);
    if (c.headless) {
        EXPECT_EQ(fx, nullptr);
        EXPECT_EQ(object->GetComponent<Engine::MeshRenderer>(), nullptr);
        EXPECT_EQ(object->GetComponent<Engine::MeshFilter>(), nullptr);
        EXPECT_TRUE(flames.empty());
        EXPECT_TRUE(lines.empty());
        EXPECT_TRUE(sounds.empty());
        // The flight itself is the authority's and does not need them.
        ASSERT_TRUE(Fly(wolf, 0.6f));
        EXPECT_GT(BreastHeight(wolf), 1.5f);
        EXPECT_TRUE(presentation.Calls("ShakeCamera").empty());
        // The checks below are about effects that do not exist on this machine.
        return;
    }
    ASSERT_NE(fx, nullptr);
    EXPECT_NE(object->GetComponent<Engine::MeshRenderer>(), nullptr);
    ASSERT_EQ(flames.size(), 4u) << "dust, two flames, smoke";
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(sounds.size(), 1u);
    for (const Engine::ParticleSystem* system : flames) {
        EXPECT_FALSE(system->isEmitting()) << "off before the first flight";
    }
    for (const Engine::LineRenderer* line : lines) {
        EXPECT_FALSE(line->enabled());
    }

    // Gives the source something to play, since the checks below ask whether it is playing.
    sounds.front()->SetClip(Engine::AudioClip::Create("jet", 1.0f));
    ASSERT_TRUE(Fly(wolf, 0.5f));
    for (const Engine::ParticleSystem* system : flames) {
        EXPECT_TRUE(system->isPlaying());
    }
    for (const Engine::LineRenderer* line : lines) {
        EXPECT_TRUE(line->enabled());
    }
    EXPECT_TRUE(sounds.front()->isPlaying());
    EXPECT_GT(sounds.front()->volume(), 0.0f);
    // Half a second of flight is more than the 0.3 s the scaling takes, so it is complete.
    EXPECT_NEAR(fx->ScaleFactor(), 1.0f, 1e-4f) << "shown in 0.3 s";
    EXPECT_FLOAT_EQ(fx->sfxVolume, 0.4f * 0.0275f) << "a hero not controlled here is heard less";

    // The flame tips follow the thrust with a flicker; the dust lies on the floor under the hero.
    const float t = jet->Thrust01();
    const float k = fx->flameLineNoiseSpeed * Engine::Time::time();
    // The expected tip is the length for this thrust plus a flicker of two sines. Their factors 2
    // and pi have no common period, so the pattern does not repeat, and multiplying by t stills it
    // at the lowest thrust. The clock has not moved since the last frame, so the values match.
    const float tip =
        fx->flameLineLength.Lerp(t) +
        t * fx->flameLineNoiseLength * (std::sin(2.0f * k) + std::sin(3.14159265358979323846f * k));
    for (const Engine::LineRenderer* line : lines) {
        ASSERT_EQ(line->positionCount(), 2);
        EXPECT_NEAR(line->GetPosition(1).z, tip, 1e-4f);
    }
    Engine::ParticleSystem* dust = fx->groundDustFX.Get();
    ASSERT_NE(dust, nullptr);
    EXPECT_TRUE(dust->emission().enabled);
    // The wolf is in the air by now, so a height of 0.3 m shows that the dust keeps to the floor
    // and does not ride along.
    EXPECT_NEAR(dust->transform()->position().y, 0.3f, 0.01f);
    const float rate = dust->emission().rateOverTime.constant();
    // The rate is checked as a range, while the flames must match the thrust exactly.
    EXPECT_GE(rate, fx->groundDustFXRate.min);
    EXPECT_LE(rate, fx->groundDustFXRate.max);
    for (const auto& flame : fx->flamesFX) {
        EXPECT_FLOAT_EQ(flame->emission().rateOverTime.constant(), fx->flameFXRate.Lerp(t));
    }

    // The highlight cinematic hides what it likes; at its end the flames come back while ignited.
    fx->flamesFX.front()->Stop();
    Character::SuperCoolEffect::OnStop.Invoke();
    EXPECT_TRUE(fx->flamesFX.front()->isEmitting());
    EXPECT_TRUE(presentation.Calls("ShakeCamera").empty()) << "no camera follows a hero of another machine";

    Charge(wolf, 0.0f);
    Step();
    ASSERT_FALSE(jet->Ignited());
    for (const Engine::ParticleSystem* system : flames) {
        EXPECT_FALSE(system->isEmitting());
    }
    for (const Engine::LineRenderer* line : lines) {
        EXPECT_FALSE(line->enabled());
    }
    // Unlike the flames, which stop in the same frame, the sound is given up to 60 frames to fall
    // silent.
    ASSERT_TRUE(StepUntil([&] { return !sounds.front()->isPlaying(); }, 60)) << "the sound fades out";
    const float out = Engine::Time::time();
    // Waits the full scaling time once more, so the model has finished shrinking however soon the
    // sound ended.
    ASSERT_TRUE(StepUntil([&] { return Engine::Time::time() - out >= JetpackFX::ScaleDuration; }, 10));
    EXPECT_NEAR(fx->ScaleFactor(), 0.0f, 1e-4f) << "hidden in 0.3 s";
}

// Graphics decide what is shown and the role does not: a dedicated server with a graphics device
// runs the same checks as the host.
INSTANTIATE_TEST_SUITE_P(Machines, JetpackPresentationTest,
                         ::testing::Values(ViewCase{"Headless", true, false},
                                           ViewCase{"DedicatedServerWithGraphics", false, false},
                                           ViewCase{"Host", false, true}),
                         CaseName<ViewCase>);

} // namespace
} // namespace Vorn::Gameplay::Super

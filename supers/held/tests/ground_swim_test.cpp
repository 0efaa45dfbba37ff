// The ground swim: its tuning and wire layout, taking over the body and giving it back, the swim step
// over the nav mesh (a water patch, an edge, a gap), the two leaps, the lunge's choice of target, its
// hit and dizziness, the spacing of lunges and the price of a quick re-entry, in each role of the
// authority and for a human and a bot.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Testing.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Animator.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "hero/AimDriver.h"
#include "hero/BodyPartController.h"
#include "hero/DamageInfo.h"
#include "hero/GrabAction.h"
#include "hero/HeroRenderBones.h"
#include "models/HeroConfig.h"
#include "netcode/NetworkWriter.h"
#include "supers/EnergyConsumers.h"
#include "supers/held/GroundSwim.h"
#include "supers/held/GroundSwimFX.h"
#include "supers/held/GroundSwimProperties.h"
#include "supers/tests/SuperWorld.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

using Character::Hero;
using Engine::Vector3;
using Testing::CaseName;
using Testing::RoleCase;

/// Runs queued work in the next frame's Update, before the heroes and their Supers: a press made here is
/// as fresh as a press arriving with that frame's input.
class FramePresser : public Engine::Behaviour {
    ENGINE_TYPE("Tests.GroundSwimFramePresser")
public:
    static constexpr int ExecutionOrder = -10000;
    std::vector<std::function<void()>> pending;

protected:
    void Update() override {
        // The queue is moved out before it runs, so a step that queues more work adds to the
        // emptied list and waits for the next frame instead of growing the vector being walked.
        auto work = std::move(pending);
        // A moved-from vector is valid but its contents are unspecified; clearing it makes sure no
        // step runs twice.
        pending.clear();
        for (auto& step : work) {
            step();
        }
    }
};

// Area 3 stands for the arena's "Water" area: the swim samples every area.
constexpr int WaterArea = 3;

// Builds a flat rectangle at height 0 from two triangles sharing the diagonal between corners 0
// and 2. The winding makes both face upwards as long as x0 < x1 and z0 < z1: Quad(6, -8, 10, 8,
// area) gives a strip 4 wide and 16 long.
Engine::NavMeshBuildSource Quad(float x0, float z0, float x1, float z1, int area) {
    Engine::NavMeshBuildSource source;
    source.vertices = {{x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}};
    source.indices = {0, 1, 2, 0, 2, 3};
    source.area = area;
    return source;
}

// Common ground for the swim tests: a small mesh, helpers that build heroes, and helpers that
// drive the Super through its input. Tests hold or release Super directly and send Jump and Hit
// through PressNextFrame, because those two need a fresh press. Dive leaves Super held, so the
// swim goes on until a test lets go or its energy gives out.
class GroundSwimTest : public Testing::SuperWorld {
protected:
    void SetUp() override {
        SuperWorld::SetUp();
        // Ground at x -12..6, water 6..10, a gap 10..14, an island 14..20; the mesh's edge at z = 8, past
        // which the floor goes on without a mesh.
        ASSERT_TRUE(Engine::NavMesh::Build(
            {Quad(-12, -8, 6, 8, 0), Quad(6, -8, 10, 8, WaterArea), Quad(14, -8, 20, 8, 0)}));
        // Comes after the ASSERT, so the presser stays null if the mesh fails to build; GoogleTest
        // then skips the test body, and nothing uses it.
        presser = Engine::GameObject::Create("presser")->AddComponent<FramePresser>();
    }
    void TearDown() override {
        // The ignored list and the nav mesh are static and outlive a test. A swimming hero is on
        // that list, and many tests end in mid-swim, so without this its entry would carry over
        // into the next test.
        Character::AimDriver::IgnoredHeroes.clear();
        Engine::NavMesh::Clear();
        SuperWorld::TearDown();
    }

    Hero* Shark(std::uint8_t controller, std::uint8_t team, const Vector3& feet, bool bot = false) {
        PlayerData* record = Player(controller, team, "h_shark");
        if (bot) {
            // The flag goes on the record before the hero is made from it, so the hero is a bot
            // from its first frame.
            record->GetComponent<Gameplay::Testing::FixedBackend>()->bot = true;
            EXPECT_TRUE(record->IsBot());
        }
        Hero* hero = HeroAt(record, feet);
        // EXPECT and not ASSERT, because GoogleTest's fatal checks return without a value and so
        // cannot be used in a function that returns one. A wrong Super is reported here, and the
        // caller still gets the hero.
        EXPECT_NE(SwimOf(hero), nullptr);
        return hero;
    }
    Hero* Other(std::uint8_t controller, std::uint8_t team, const Vector3& feet) {
        return HeroAt(controller, team, "h_alien", feet);
    }
    // Gives null both when the hero has no Super and when its Super is of another type.
    static GroundSwim* SwimOf(const Hero* hero) { return dynamic_cast<GroundSwim*>(SuperOf(hero)); }
    static bool RootActive(const Hero* hero) { return hero->Body.PhysicsParent->gameObject()->activeSelf(); }
    /// A swim that never ran counts as ended at time 0: the first one must start after the re-entry
    /// window, or it would pay the re-entry price.
    void PastTheReentryWindow() {
        // The window is half a second, so 0.6 leaves a margin of 0.1. A failed ASSERT leaves only
        // this helper, not the test that called it.
        ASSERT_TRUE(StepUntil([] { return Engine::Time::time() > 0.6f; }, 20));
    }
    /// Holds the Super and steps until the swim runs and its point has dived onto the mesh.
    bool Dive(Hero* hero) {
        PastTheReentryWindow();
        Charge(hero);
        hero->Input().Super.Set(true);
        GroundSwim* swim = SwimOf(hero);
        // A jump index of 0 means that a swim step has found the mesh, so this can succeed only
        // for a hero placed over it. It reports a timeout by returning false, which is why callers
        // wrap it in ASSERT_TRUE.
        return StepUntil([&] { return swim->IsActive() && swim->currentJumpIndex == 0; }, 40);
    }
    /// Presses the button in the next frame, with `before` run first in that frame; steps that frame.
    /// A press lands before the hero opens its input frame, so it is an edge only once the button has
    /// rested a whole input frame up: until then it steps.
    void PressNextFrame(Networking::Input::DigitalState& button, std::function<void()> before = {}) {
        for (int i = 0; i < 5 && (button.State() ||
                                  (button.currentFrame() == button.Input->Frame && button.PreviousState()));
             ++i) {
            Step();
        }
        // The button is held by reference and the callback by copy. Both are used within the Step
        // below, before this call returns, so the reference cannot dangle.
        presser->pending.push_back([&button, before] {
            // The default argument is an empty function, and calling one throws
            // std::bad_function_call.
            if (before) {
                before();
            }
            button.Press(Frame * 0.5f);
        });
        Step();
    }
    // Tells whether new Magic damage has arrived since the last call, by comparing the victim's
    // damage timestamp with the one kept in seen. Take seen from the victim before the attack.
    // Other damage updates seen too but returns false, and several hits between two calls count as
    // one. The exact float comparison is sound because a stored value is compared with its own
    // copy.
    static bool Hit(Hero* victim, float& seen) {
        const float now = victim->Status()->LastHealthDamageTimestamp();
        const bool hit =
            now != seen && victim->Status()->LastDamage().damageType == Character::DamageType::Magic;
        seen = now;
        return hit;
    }

    FramePresser* presser = nullptr;
};

TEST_F(GroundSwimTest, TuningConsumerAndWireLayout) {
    Hero* shark = Shark(1, 1, {0, 0, 0});
    GroundSwim* swim = SwimOf(shark);
    const GroundSwimProperties defaults;
    EXPECT_TRUE(swim->Props.disableEnergyCollectionWhenActive);
    EXPECT_FLOAT_EQ(swim->Props.swimmingSpeed, defaults.swimmingSpeed);
    EXPECT_FLOAT_EQ(swim->Props.attackRange, 7.0f);
    EXPECT_FLOAT_EQ(swim->Props.attackMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(swim->Config()->energy.energyConsumption, 40.0f);
    EXPECT_EQ(KindsOf(swim->GetEnergyConsumer()),
              EnergyConsumerKind::PerSecond | EnergyConsumerKind::OverrideBody);

    GroundSwimProperties bad;
    // NaN fails every ordered comparison, so a plain "less than zero" check would let it through;
    // it needs a case of its own beside the negative range below.
    bad.swimmingSpeed = std::numeric_limits<float>::quiet_NaN();
    bad.attackRange = -1.0f;
    bad.Sanitise();
    EXPECT_FLOAT_EQ(bad.swimmingSpeed, defaults.swimmingSpeed);
    // A negative range goes back to the default of 7 and is not clamped to 0.
    EXPECT_FLOAT_EQ(bad.attackRange, defaults.attackRange);

    ASSERT_TRUE(Dive(shark));
    swim->ClearAllDirtyBits();
    // With the other bits cleared, the delta depends on this one field alone, whatever else
    // changed during the dive. The expected bytes pin the wire format, so changing them breaks
    // peers that still use the old layout.
    swim->SetDirtyBit(GroundSwim::IsActiveBit);
    Netcode::NetworkWriter delta;
    swim->OnSerialize(delta, false);
    EXPECT_EQ(delta.ToArray(), (std::vector<std::uint8_t>{0x00, 0x08, 0x08, 0x01}));
}

TEST_F(GroundSwimTest, TakesOverTheBodyDrainingFromTheFirstFrameAndGivesItBackStanding) {
    Hero* shark = Shark(1, 1, {0, 0, 0});
    Hero* grabber = Other(2, 2, {0.8f, 0, 0});
    GroundSwim* swim = SwimOf(shark);
    Step();
    // The grabber holds the shark's breast as the grab would.
    PhysicsUtility::InteractableObject* breast = shark->Body.Breast.controller.Get();
    ASSERT_NE(breast, nullptr);
    // The grab target is set directly, without playing out a grab, so the later check for null
    // tests only that the swim breaks the hold.
    grabber->Movement.grabbing->grabTarget = breast;

    PastTheReentryWindow();
    Charge(shark, 50.0f);
    shark->Input().Super.Set(true);
    Step();
    ASSERT_TRUE(swim->IsActive());
    EXPECT_TRUE(swim->IsInUse());
    EXPECT_FALSE(RootActive(shark));
    EXPECT_TRUE(Character::AimDriver::IsIgnored(shark));
    EXPECT_EQ(grabber->Movement.grabbing->grabTarget.Get(), nullptr) << "the grabber lets go";
    EXPECT_FALSE(shark->Status()->collectEnergy);
    // One step at 40 per second must already show in the energy: with a frame of 0.05 s, 50
    // becomes 48. A drain starting one frame late would still read 50 here.
    EXPECT_NEAR(Energy(shark), 50.0f - 40.0f * Frame, 1e-3f) << "drained on the activation frame";
    EXPECT_GT(shark->Movement.disableUntil, Engine::Time::time());

    ASSERT_TRUE(StepUntil([&] { return swim->currentJumpIndex == 0; }, 40));
    // The dive counts as done once the point is on the mesh, but the body follows it over several
    // frames; these ten let the pelvis sink before its height is read.
    for (int i = 0; i < 10; ++i) {
        Step();
    }
    // Kept from before the release, since the standing pose is checked relative to it: a pelvis at
    // 0.1 must come back at 0.55.
    const float dived = shark->Body.Pelvis.trans->position().y;
    EXPECT_LT(dived, 0.2f) << "the pelvis is carried down into the ground";
    shark->Input().Super.Set(false);
    Step();
    EXPECT_FALSE(swim->IsActive());
    EXPECT_TRUE(RootActive(shark));
    EXPECT_NEAR(shark->Body.Pelvis.trans->position().y, dived + 0.45f, 1e-3f) << "rebuilt standing, lifted";
    EXPECT_FALSE(Character::AimDriver::IsIgnored(shark));
    EXPECT_TRUE(shark->Status()->collectEnergy);
    // This timestamp is what the price of a quick re-entry is measured from, so it has to be the
    // frame in which the swim ended.
    EXPECT_NEAR(swim->deactivateTimestamp, Engine::Time::time(), 1e-4f);
}

struct MeshCase {
    const char* name;
    Vector3 feet;
    Engine::Vector2 move;
    int frames;
    bool onMesh;
};

class GroundSwimMeshTest : public GroundSwimTest, public ::testing::WithParamInterface<MeshCase> {};

TEST_P(GroundSwimMeshTest, TheSwimFollowsTheMeshAndFallsOffIt) {
    const MeshCase& c = GetParam();
    Hero* shark = Shark(1, 1, c.feet);
    GroundSwim* swim = SwimOf(shark);
    // A start over the gap cannot use Dive, which waits for the mesh to be found. That branch
    // waits only for the swim to run. It also skips the wait for the re-entry window, which does
    // no harm here because the energy is not checked.
    if (c.feet.x < 10.0f || c.feet.x > 14.0f) {
        ASSERT_TRUE(Dive(shark));
    } else {
        Charge(shark);
        shark->Input().Super.Set(true);
        ASSERT_TRUE(StepUntil([&] { return swim->IsActive(); }, 5));
    }
    shark->Input().move = c.move;
    bool leftTheMesh = false;
    for (int i = 0; i < c.frames; ++i) {
        Step();
        // Latched over all frames, so a single frame off the mesh is enough, even if the index
        // changes again before the loop ends.
        leftTheMesh = leftTheMesh || swim->currentJumpIndex == GroundSwim::OffMeshJumpIndex;
    }
    EXPECT_EQ(leftTheMesh, !c.onMesh);
    if (c.onMesh) {
        EXPECT_NEAR(swim->targetPosition.y, 0.0f, 0.3f);
        EXPECT_GT(Vector3::Distance(swim->targetPosition, c.feet), 1.0f) << "it moved";
    } else {
        EXPECT_LT(swim->targetPosition.y, -1.0f) << "off the mesh the point falls";
    }
}

// The start points decide the outcome. OverTheEdge begins 3 units from the edge at z = 8 and has
// 20 frames to pass it, while AcrossGround has 12 units of ground ahead and AlongTheWater 13 units
// of water. IntoTheGap has no move at all: it is off the mesh from its first swim step.
INSTANTIATE_TEST_SUITE_P(Placements, GroundSwimMeshTest,
                         ::testing::Values(MeshCase{"AcrossGround", {-6, 0, 0}, {1, 0}, 10, true},
                                           MeshCase{"IntoTheWater", {3, 0, -2}, {1, 0}, 10, true},
                                           MeshCase{"AlongTheWater", {8, 0, -5}, {0, 1}, 12, true},
                                           MeshCase{"OverTheEdge", {0, 0, 5}, {0, 1}, 20, false},
                                           MeshCase{"OverTheEdgeOfTheWater", {8, 0, 5}, {0, 1}, 20, false},
                                           MeshCase{"IntoTheGap", {12, 0, 0}, {0, 0}, 10, false}),
                         CaseName<MeshCase>);

struct LeapCase {
    const char* name;
    Vector3 feet;
    Engine::Vector2 move;
};

class GroundSwimLeapTest : public GroundSwimTest, public ::testing::WithParamInterface<LeapCase> {};

// Follows the jump index through a whole cycle: 0 on the mesh, 1 after the first leap, 2 after the
// second, where a third press is refused. It returns to 0 only when a swim step finds the mesh
// again, and then the count starts over.
TEST_P(GroundSwimLeapTest, TwoLeapsThenAThirdOnlyAfterASwimStepFoundTheMesh) {
    const LeapCase& c = GetParam();
    Hero* shark = Shark(1, 1, c.feet);
    GroundSwim* swim = SwimOf(shark);
    ASSERT_TRUE(Dive(shark));
    shark->Input().move = c.move;
    Step();
    Networking::Input::DigitalState& jump = shark->Input().Jump;

    PressNextFrame(jump);
    EXPECT_EQ(swim->RunningAction(), GroundSwim::Action::Leap);
    EXPECT_EQ(swim->currentJumpIndex, 1);
    Step();
    PressNextFrame(jump);
    EXPECT_EQ(swim->RunningAction(), GroundSwim::Action::Leap);
    EXPECT_EQ(swim->currentJumpIndex, 2) << "a second leap in the air";
    Step();
    PressNextFrame(jump);
    EXPECT_EQ(swim->currentJumpIndex, 2) << "no third before the mesh is found";

    // A press that is not fresh (held from an earlier frame) never counts.
    ASSERT_TRUE(StepUntil([&] { return swim->RunningAction() == GroundSwim::Action::None; }, 60));
    EXPECT_EQ(swim->currentJumpIndex, 0) << "the landing's swim step found the mesh";
    // Pressed here, between frames, the button is already old when the next frame reads it.
    // PressNextFrame makes the same press inside the frame's Update, which is what makes it count.
    jump.Press(Frame * 0.5f);
    Step();
    EXPECT_EQ(swim->RunningAction(), GroundSwim::Action::None);
    Step();
    PressNextFrame(jump);
    EXPECT_EQ(swim->RunningAction(), GroundSwim::Action::Leap);
    EXPECT_EQ(swim->currentJumpIndex, 1);
}

// Each path has to come down on the mesh, since the test expects the index back at 0 on landing; a
// start that carried the hero into the gap at x = 10 to 14 would fail there. Standing shows that a
// leap needs no direction.
INSTANTIATE_TEST_SUITE_P(Placements, GroundSwimLeapTest,
                         ::testing::Values(LeapCase{"Forward", {0, 0, 0}, {0, 1}},
                                           LeapCase{"TowardsTheWater", {2, 0, -3}, {1, 0}},
                                           LeapCase{"Backward", {-4, 0, 2}, {0, -1}},
                                           LeapCase{"Standing", {-2, 0, -2}, {0, 0}}),
                         CaseName<LeapCase>);

TEST_F(GroundSwimTest, NoLeapWhileTheSwimIsOffTheMesh) {
    Hero* shark = Shark(1, 1, {12, 0, 0});
    GroundSwim* swim = SwimOf(shark);
    Charge(shark);
    shark->Input().Super.Set(true);
    ASSERT_TRUE(StepUntil([&] { return swim->IsActive(); }, 5));
    // The swim is already active, but its step must run once more to look for the mesh, miss it
    // and set the index checked below.
    Step();
    ASSERT_EQ(swim->currentJumpIndex, GroundSwim::OffMeshJumpIndex);
    PressNextFrame(shark->Input().Jump);
    EXPECT_EQ(swim->RunningAction(), GroundSwim::Action::None);
}

// Who a lunge goes for: offsets of breasts from the swimmer's pelvis, placed exactly in the press frame.
struct Candidate {
    std::uint8_t team;
    Vector3 offset;
    // Applied only after the dive: KnockedOut makes the hero unconscious, and Hidden puts it on
    // the aim driver's ignored list, the same list a swimming hero is on.
    enum Kind { Standing, KnockedOut, Hidden } kind = Standing;
};

struct TargetCase {
    const char* name;
    std::vector<Candidate> candidates;
    int expected; // index into candidates, -1 for none
};

class GroundSwimTargetTest : public GroundSwimTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(GroundSwimTargetTest, TheLungeTakesTheNearestEnemyBreastStrictlyWithinReach) {
    const TargetCase& c = GetParam();
    Hero* shark = Shark(1, 1, {0, 0, 0});
    GroundSwim* swim = SwimOf(shark);
    std::vector<Hero*> others;
    // Controllers start at 2 because the swimmer is 1. Heroes are added in the order of the
    // candidates, so the expected index serves for both lists.
    for (std::size_t i = 0; i < c.candidates.size(); ++i) {
        const Candidate& candidate = c.candidates[i];
        others.push_back(Other(static_cast<std::uint8_t>(2 + i), candidate.team,
                               {candidate.offset.x, 0.0f, candidate.offset.z}));
    }
    ASSERT_TRUE(Dive(shark));
    for (std::size_t i = 0; i < others.size(); ++i) {
        if (c.candidates[i].kind == Candidate::KnockedOut) {
            others[i]->Character()->SetHealthState(Character::HealthState::Unconscious);
        } else if (c.candidates[i].kind == Candidate::Hidden) {
            Character::AimDriver::AddToIgnored(others[i]);
        }
    }
    // Zero x and z and a whole height keep the float sums exact: adding an offset and subtracting
    // the pelvis again gives the offset back without rounding, so the cases at exactly 7 really
    // are at 7.
    const Vector3 pelvis{0.0f, 1.0f, 0.0f};
    // The bones are placed within the press frame, before the heroes update, so no earlier physics
    // or animation step can shift them before the target is chosen.
    PressNextFrame(shark->Input().Hit, [&] {
        shark->Body.Pelvis.trans->SetPosition(pelvis);
        for (std::size_t i = 0; i < others.size(); ++i) {
            others[i]->Body.Breast.trans->SetPosition(pelvis + c.candidates[i].offset);
            EXPECT_EQ((others[i]->Body.Breast.trans->position() - shark->Body.Pelvis.trans->position())
                          .SqrMagnitude(),
                      c.candidates[i].offset.SqrMagnitude())
                << "placed exactly";
        }
    });
    if (c.expected < 0) {
        EXPECT_EQ(swim->RunningAction(), GroundSwim::Action::None);
        EXPECT_EQ(swim->LungeTarget(), nullptr);
    } else {
        EXPECT_EQ(swim->RunningAction(), GroundSwim::Action::Lunge);
        EXPECT_EQ(swim->LungeTarget(), others[static_cast<std::size_t>(c.expected)]);
    }
}

// The reach is 7 and the comparison is strict: at 7 the squared distance is 49, which is out,
// while 6.99 gives about 48.86 and is in. TheNearestEnemy has distances 5, 3 and 4, so index 1
// wins. In the rows with an excluded hero, that hero stands at 2 and the valid enemy at 5, so
// choosing by distance alone would pick wrongly.
INSTANTIATE_TEST_SUITE_P(
    Placements, GroundSwimTargetTest,
    ::testing::Values(
        TargetCase{"TheNearestEnemy", {{2, {5, 0, 0}}, {3, {0, 0, -3}}, {2, {-4, 0, 0}}}, 1},
        TargetCase{"ExactlyAtTheReachIsOut", {{2, {7, 0, 0}}}, -1},
        TargetCase{"ExactlyAtTheReachAlongZIsOut", {{2, {0, 0, -7}}}, -1},
        TargetCase{"JustInsideTheReach", {{2, {6.99f, 0, 0}}}, 0},
        TargetCase{"BeyondTheReach", {{2, {0, 0, 7.5f}}}, -1},
        TargetCase{"NeverATeammate", {{1, {2, 0, 0}}, {2, {0, 0, 5}}}, 1},
        TargetCase{"OnlyATeammate", {{1, {2, 0, 0}}}, -1},
        TargetCase{"NeverAKnockedOutHero", {{2, {2, 0, 0}, Candidate::KnockedOut}, {3, {0, 0, 5}}}, 1},
        TargetCase{"NeverAHiddenHero", {{2, {0, 0, 2}, Candidate::Hidden}, {2, {-5, 0, 0}}}, 1}),
    CaseName<TargetCase>);

struct DizzyCase {
    const char* name;
    Vector3 feet;
    // Subtracted from the time of the press, so a negative value puts the end in the future: -0.5
    // leaves the target dizzy for another half second.
    float dizzyAgo; // seconds since the target's last dizziness ended, at the press
    bool madeDizzy;
};

class GroundSwimDizzyTest : public GroundSwimTest, public ::testing::WithParamInterface<DizzyCase> {};

TEST_P(GroundSwimDizzyTest, TheLungeHitsAndMakesDizzyUnlessDizzyWithinTheLastSecond) {
    const DizzyCase& c = GetParam();
    Hero* shark = Shark(1, 1, {0, 0, 0});
    Hero* target = Other(2, 2, c.feet);
    GroundSwim* swim = SwimOf(shark);
    ASSERT_TRUE(Dive(shark));
    float seen = target->Status()->LastHealthDamageTimestamp();
    const float health = target->Status()->Health();
    PressNextFrame(shark->Input().Hit,
                   [&] { target->Movement.disableUntil = Engine::Time::time() - c.dizzyAgo; });
    ASSERT_EQ(swim->LungeTarget(), target);
    // Read after the press frame and before the hit, so it holds the value that a hit without
    // dizziness has to leave alone.
    const float before = target->Movement.disableUntil;
    ASSERT_TRUE(StepUntil([&] { return Hit(target, seen); }, 30));
    // StepUntil stops on the frame in which the hit shows, so this is the time of the hit, from
    // which the new dizziness is counted.
    const float now = Engine::Time::time();
    const auto* record = dynamic_cast<PlayerData*>(shark->Character()->Data());
    ASSERT_NE(record, nullptr);
    // The factor is the attackMultiplier from the tuning: an attack value of 20 would deal 30.
    EXPECT_FLOAT_EQ(target->Status()->LastDamage().value, record->AttackValue * 1.5f);
    EXPECT_LT(target->Status()->Health(), health);
    if (c.madeDizzy) {
        EXPECT_FLOAT_EQ(target->Movement.disableUntil, now + target->Config().dizzinessDuration);
    } else {
        EXPECT_FLOAT_EQ(target->Movement.disableUntil, before) << "not made dizzy again";
    }
}

INSTANTIATE_TEST_SUITE_P(Placements, GroundSwimDizzyTest,
                         ::testing::Values(DizzyCase{"LongAgoAhead", {0, 0, 4}, 3.0f, true},
                                           DizzyCase{"LongAgoBehind", {-3, 0, -2}, 1.5f, true},
                                           DizzyCase{"RecentlyAhead", {0, 0, 4}, 0.5f, false},
                                           DizzyCase{"RecentlyAside", {5, 0, 1}, 0.7f, false},
                                           DizzyCase{"StillDizzy", {-2, 0, 3}, -0.5f, false}),
                         CaseName<DizzyCase>);

struct SpacingCase {
    const char* name;
    Vector3 first;
    Vector3 second;
};

class GroundSwimSpacingTest : public GroundSwimTest, public ::testing::WithParamInterface<SpacingCase> {};

TEST_P(GroundSwimSpacingTest, HitPressesDuringALungeDoNothingAndTheNextWaitsHalfASecond) {
    const SpacingCase& c = GetParam();
    Hero* shark = Shark(1, 1, {0, 0, 0});
    Hero* first = Other(2, 2, c.first);
    Hero* second = Other(3, 2, c.second);
    GroundSwim* swim = SwimOf(shark);
    ASSERT_TRUE(Dive(shark));
    float seenFirst = first->Status()->LastHealthDamageTimestamp();
    float seenSecond = second->Status()->LastHealthDamageTimestamp();
    Networking::Input::DigitalState& hit = shark->Input().Hit;
    PressNextFrame(hit);
    ASSERT_EQ(swim->LungeTarget(), first);
    int firstHits = 0;
    int secondHits = 0;
    // Pressing every other frame through the lunge changes nothing.
    for (int i = 0; swim->RunningAction() == GroundSwim::Action::Lunge && i < 40; ++i) {
        if (i % 2 == 0) {
            PressNextFrame(hit);
        } else {
            Step();
        }
        EXPECT_EQ(swim->LungeTarget(), first);
        // Polled after every pass. PressNextFrame may step more than one frame, but the timestamp
        // still differs afterwards, so a hit in one of the frames between is not missed.
        firstHits += Hit(first, seenFirst) ? 1 : 0;
        secondHits += Hit(second, seenSecond) ? 1 : 0;
    }
    ASSERT_EQ(swim->RunningAction(), GroundSwim::Action::None);
    EXPECT_EQ(firstHits, 1);
    EXPECT_EQ(secondHits, 0);
    // Read once the lunge is over, since this is the time the next one has to wait for.
    const float allowed = swim->nextAttackTime;
    // The press lands one frame after this loop, so the condition looks one Frame ahead. It stops
    // when that coming frame falls within the last 0.1 s before the limit; the check after the
    // press confirms that it was still early.
    ASSERT_TRUE(StepUntil([&] { return Engine::Time::time() + Frame >= allowed - 0.1f; }, 20));
    PressNextFrame(hit);
    EXPECT_LT(Engine::Time::time(), allowed);
    EXPECT_EQ(swim->RunningAction(), GroundSwim::Action::None) << "too soon after the lunge";
    // The same look ahead without the margin: the coming frame is the first at or past the limit,
    // so the press must now start a lunge.
    ASSERT_TRUE(StepUntil([&] { return Engine::Time::time() + Frame >= allowed; }, 20));
    PressNextFrame(hit);
    EXPECT_EQ(swim->RunningAction(), GroundSwim::Action::Lunge) << "0.5 s after the lunge a new one starts";
}

// The first hero must be the nearer one, with both inside the reach of 7. The distances are 3
// against about 3.6, 3 against about 4.0, and about 2.8 against 3.6.
INSTANTIATE_TEST_SUITE_P(Placements, GroundSwimSpacingTest,
                         ::testing::Values(SpacingCase{"AheadAndBehind", {0, 0, 3}, {2, 0, -3}},
                                           SpacingCase{"Sideways", {3, 0, 0}, {-2, 0, 3.5f}},
                                           SpacingCase{"Diagonal", {-2, 0, -2}, {3, 0, 2}}),
                         CaseName<SpacingCase>);

struct SwimReentryCase {
    const char* name;
    // Frames from the one that ended the swim to the one that starts it again, both ends not
    // counted twice: 1 means the very next frame.
    int framesOut;
    float extra;
};

class GroundSwimReentryTest : public GroundSwimTest, public ::testing::WithParamInterface<SwimReentryCase> {};

TEST_P(GroundSwimReentryTest, ReenteringWithinHalfASecondCostsFifteen) {
    const SwimReentryCase& c = GetParam();
    Hero* shark = Shark(1, 1, {0, 0, 0});
    GroundSwim* swim = SwimOf(shark);
    ASSERT_TRUE(Dive(shark));
    shark->Input().Super.Set(false);
    Step();
    ASSERT_FALSE(swim->IsActive());
    // Starts at 1 because the Step that re-enters is itself the last frame of the count. For 9 the
    // loop steps eight times and the swim restarts on the ninth, 0.45 s after it ended.
    for (int i = 1; i < c.framesOut; ++i) {
        Step();
    }
    // Set right before re-entering, so nothing that happened to the energy while out of the swim
    // affects the sum.
    Charge(shark, 80.0f);
    shark->Input().Super.Set(true);
    Step();
    ASSERT_TRUE(swim->IsActive());
    // The usual drain of the first frame comes on top of the price. At 0.05 s a frame, 80 becomes
    // 63 within the window and 78 after it.
    EXPECT_NEAR(Energy(shark), 80.0f - c.extra - 40.0f * Frame, 1e-3f);
}

// Nine and eleven frames lie on either side of the half second. Ten would fall on the limit
// itself, where rounding of the summed time could decide the result.
INSTANTIATE_TEST_SUITE_P(Gaps, GroundSwimReentryTest,
                         ::testing::Values(SwimReentryCase{"NextFrame", 1, 15.0f},
                                           SwimReentryCase{"After045", 9, 15.0f},
                                           SwimReentryCase{"After055", 11, 0.0f},
                                           SwimReentryCase{"AfterOneSecond", 20, 0.0f}),
                         CaseName<SwimReentryCase>);

class GroundSwimRoleTest : public GroundSwimTest, public ::testing::WithParamInterface<RoleCase> {};

TEST_P(GroundSwimRoleTest, SwimsLeapsAndLungesAnEnemyNeverATeammate) {
    const RoleCase& c = GetParam();
    // The role is set before any hero exists, so all three are created under it.
    if (c.host) {
        BecomeHost();
    }
    Hero* shark = Shark(1, 1, {0, 0, 0}, c.bot);
    Hero* enemy = Other(2, 2, {2, 0, 5});
    // At the start the teammate is much nearer than the enemy, 1.5 against about 5.4, and stays
    // within reach, so a choice that ignored teams could take it.
    Hero* mate = Other(3, 1, {1.5f, 0, 0});
    GroundSwim* swim = SwimOf(shark);
    ASSERT_TRUE(Dive(shark));
    shark->Input().move = {0, 1};
    PressNextFrame(shark->Input().Jump);
    EXPECT_EQ(swim->RunningAction(), GroundSwim::Action::Leap);
    ASSERT_TRUE(StepUntil([&] { return swim->RunningAction() == GroundSwim::Action::None; }, 40));
    EXPECT_GT(swim->targetPosition.z, 2.0f) << "the leap went forward";
    shark->Input().move = {0, 0};
    float seenEnemy = enemy->Status()->LastHealthDamageTimestamp();
    float seenMate = mate->Status()->LastHealthDamageTimestamp();
    PressNextFrame(shark->Input().Hit);
    ASSERT_EQ(swim->LungeTarget(), enemy);
    EXPECT_TRUE(StepUntil([&] { return Hit(enemy, seenEnemy); }, 30));
    // One check at the end is enough: the timestamp is compared with the one from before the
    // lunge, so any Magic hit in between would show.
    EXPECT_FALSE(Hit(mate, seenMate));
    shark->Input().Super.Set(false);
    ASSERT_TRUE(StepUntil([&] { return !swim->IsActive(); }, 5));
    EXPECT_TRUE(RootActive(shark));
}

INSTANTIATE_TEST_SUITE_P(Roles, GroundSwimRoleTest, ::testing::ValuesIn(Testing::AllRoles()),
                         CaseName<RoleCase>);

class GroundSwimFXTest : public GroundSwimTest {
protected:
    // The command line and the headless flag are static, so they are put back here; otherwise the
    // heroes of a later test would be built without their effects.
    void TearDown() override {
        Engine::Application::SetCommandLine({});
        Character::Superpower::IsHeadless = false;
        GroundSwimTest::TearDown();
    }
    static GroundSwimFX* FXOf(const Hero* hero) {
        GroundSwim* swim = SwimOf(hero);
        return swim != nullptr ? swim->GetComponent<GroundSwimFX>() : nullptr;
    }
};

struct HeadlessCase {
    const char* name;
    bool headless;
};

class GroundSwimHeadlessTest : public GroundSwimFXTest, public ::testing::WithParamInterface<HeadlessCase> {};

TEST_P(GroundSwimHeadlessTest, AHeadlessServerHasNoModelWaveOrSounds) {
    // Has to come before the hero is created, because the effects are present or absent from the
    // moment its Super is built.
    if (GetParam().headless) {
        Engine::Application::SetCommandLine({"-batchmode"});
    }
    Hero* shark = Shark(1, 1, {0, 0, 0});
    Step();
    GroundSwim* swim = SwimOf(shark);
    ASSERT_NE(swim, nullptr);
    // Comparing the two booleans covers both cases at once: missing when headless, present
    // otherwise.
    EXPECT_EQ(FXOf(shark) == nullptr, GetParam().headless);
    const Engine::Transform* root = swim->transform();
    EXPECT_EQ(root->Find("Model") == nullptr, GetParam().headless);
    EXPECT_EQ(root->Find("Ground") == nullptr, GetParam().headless);
    ASSERT_TRUE(Dive(shark)) << "the swim itself runs either way";
}

INSTANTIATE_TEST_SUITE_P(Servers, GroundSwimHeadlessTest,
                         ::testing::Values(HeadlessCase{"Headless", true},
                                           HeadlessCase{"WithGraphics", false}),
                         CaseName<HeadlessCase>);

TEST_F(GroundSwimFXTest, TheModelSwimsInTheHerosPlaceAndTheWaveFollowsItsSpeed) {
    BecomeHost();
    Hero* shark = Shark(1, 1, {0, 0, 0});
    GroundSwimFX* fx = FXOf(shark);
    ASSERT_NE(fx, nullptr);
    ASSERT_NE(fx->movePivot, nullptr);
    ASSERT_NE(fx->animator, nullptr);
    ASSERT_NE(fx->swimWaveEffect, nullptr);
    auto wave = Engine::Mesh::Create("wave");
    wave->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    wave->SetTriangles({0, 2, 1});
    // The shape lifts all three vertices by 0.2. It is the mesh's only shape, so index 0 below
    // refers to it.
    wave->AddBlendShape({"wave", {{0, 0.2f, 0}, {0, 0.2f, 0}, {0, 0.2f, 0}}});
    fx->swimWaveEffect->SetSharedMesh(wave);
    fx->swimSource->SetClip(Engine::AudioClip::Create("swim loop", 1.0f));
    EXPECT_FALSE(fx->movePivot->gameObject()->activeSelf()) << "hidden until a swim";

    ASSERT_TRUE(Dive(shark));
    EXPECT_TRUE(fx->movePivot->gameObject()->activeSelf());
    EXPECT_TRUE(fx->groundPivot->gameObject()->activeSelf());
    EXPECT_TRUE(fx->animator->GetCurrentAnimatorStateInfo().IsName("idle"));
    EXPECT_TRUE(fx->swimSource->isPlaying());
    ASSERT_NE(fx->smokeParticles, nullptr);
    EXPECT_TRUE(fx->smokeParticles->isPlaying()) << "the template's smoke waits for the swim";
    // A hero may have no body renderer; the check is then skipped and does not fail.
    if (Engine::SkinnedMeshRenderer* body = shark->Refs.skinnedMeshRenderer.Get()) {
        EXPECT_FALSE(body->enabled()) << "the hero's body is hidden";
    }
    ASSERT_TRUE(StepUntil([&] { return fx->State() == GroundSwimFX::SwimState::Swimming; }, 10));

    // Still: no wave. Swimming: the wave's shape runs between 0 and 100.
    for (int i = 0; i < 10; ++i) {
        Step();
    }
    EXPECT_FALSE(fx->animator->GetBool("swim"));
    EXPECT_FALSE(fx->swimWaveEffect->gameObject()->activeSelf());
    shark->Input().move = {1, 0};
    bool waved = false;
    for (int i = 0; i < 10; ++i) {
        Step();
        // The weight is checked only in frames where the wave is shown. Without the waved flag the
        // loop would pass even if the wave never appeared.
        if (fx->swimWaveEffect->gameObject()->activeSelf()) {
            waved = true;
            EXPECT_GE(fx->WaveWeight(), 0.0f);
            EXPECT_LE(fx->WaveWeight(), 100.0f);
            EXPECT_FLOAT_EQ(fx->swimWaveEffect->GetBlendShapeWeight(0), fx->WaveWeight());
        }
    }
    EXPECT_TRUE(waved);
    EXPECT_TRUE(fx->animator->GetBool("swim"));
    EXPECT_GT(fx->animator->GetFloat("speed"), 1.0f);
    EXPECT_GT(fx->swimSource->volume(), 0.0f);
    // The volume tops out at 0.3; the small addition allows for float rounding.
    EXPECT_LE(fx->swimSource->volume(), 0.3f + 1e-6f);

    shark->Input().Super.Set(false);
    Step();
    EXPECT_EQ(fx->State(), GroundSwimFX::SwimState::None);
    EXPECT_FALSE(fx->movePivot->gameObject()->activeSelf());
    EXPECT_FALSE(fx->animator->isPlaying());
    EXPECT_FALSE(fx->swimSource->isPlaying());
    if (Engine::SkinnedMeshRenderer* body = shark->Refs.skinnedMeshRenderer.Get()) {
        EXPECT_TRUE(body->enabled());
    }
}

TEST_F(GroundSwimFXTest, AHighLeapIsInTheAirAndLandsOnTheGround) {
    BecomeHost();
    Hero* shark = Shark(1, 1, {-6, 0, 0});
    GroundSwim* swim = SwimOf(shark);
    GroundSwimFX* fx = FXOf(shark);
    ASSERT_NE(fx, nullptr);
    // Both keys have the value 3, so the curve is flat and the leap is high for its whole length.
    // That leaves a clear fall afterwards.
    swim->jumpCurve = Engine::AnimationCurve::EaseInOut(0.0f, 3.0f, 1.0f, 3.0f);
    ASSERT_TRUE(Dive(shark));
    for (int i = 0; i < 10; ++i) {
        Step();
    }
    ASSERT_FALSE(fx->InAir.Value()) << "down in the ground";
    // The swim drains 40 per second, so the energy is filled up again to last through the leap and
    // the fall; running out would end the swim.
    Charge(shark);
    shark->Input().move = {1, 0};
    std::vector<bool> changes;
    auto onAir = [&](bool inAir) { changes.push_back(inAir); };
    // Added only after the value was seen to be false, so the list starts with the leap. The
    // handler has a name because the same one must be removed later.
    fx->InAir.OnUpdated.Add(onAir);
    PressNextFrame(shark->Input().Jump);
    ASSERT_TRUE(StepUntil([&] { return swim->RunningAction() == GroundSwim::Action::None; }, 40));
    // The point falls back onto the mesh from the leap's height.
    EXPECT_TRUE(StepUntil([&] { return !fx->InAir.Value(); }, 40));
    // Five more frames on the ground, so that a flicker back into the air would add entries and
    // fail the comparison with exactly one rise and one landing.
    for (int i = 0; i < 5; ++i) {
        Step();
    }
    // The handler refers to a local list, so it must go before the test returns; a later change of
    // the value during teardown would otherwise write to a destroyed vector.
    fx->InAir.OnUpdated.Remove(onAir);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(fx->InAir.Value());
}

} // namespace
} // namespace Vorn::Gameplay::Super

// The ground shell: its tuning and consumer, the energy it takes (on the first frame, and for a quick
// re-entry), the slide over the nav mesh and the fall off it, the facing it keeps, the grips it breaks,
// the pose it stands up in, the contacts it deals, and where its trigger exists, in each role of the
// authority and for a human and a bot.

#include "engine/core/Testing.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/AimDriver.h"
#include "hero/BodyPartController.h"
#include "hero/DamageInfo.h"
#include "hero/GrabAction.h"
#include "hero/RigPreset.h"
#include "netcode/NetworkWriter.h"
#include "supers/EnergyConsumers.h"
#include "supers/held/GroundShell.h"
#include "supers/held/GroundShellCollider.h"
#include "supers/held/GroundShellProperties.h"
#include "supers/tests/SuperWorld.h"

#include <cmath>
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

// The walkable square the nav mesh covers (the physical floor reaches further, to 40 m).
constexpr float MeshHalfWidth = 15.0f;

// Shared setup for the shell's gameplay tests: a walkable mesh smaller than the physical floor, so
// that a hero can stand on solid ground and still be off the mesh. The helpers set a hero's input
// between steps, and reading the shell, the energy or the body after a step shows what that input
// did.
class GroundShellTest : public Testing::SuperWorld {
protected:
    void SetUp() override {
        SuperWorld::SetUp();
        Engine::NavMeshBuildSource floor;
        const float w = MeshHalfWidth;
        // Corners at plus and minus 15 with two triangles sharing one diagonal, so the mesh is
        // flat at height 0 and its edges lie along the x and z axes.
        floor.vertices = {{-w, 0, -w}, {-w, 0, w}, {w, 0, w}, {w, 0, -w}};
        floor.indices = {0, 1, 2, 0, 2, 3};
        ASSERT_TRUE(Engine::NavMesh::Build({floor}));
    }
    void TearDown() override {
        Engine::NavMesh::Clear();
        // An open shell puts its owner in this static list. A test may end with the shell still
        // open, so the list is emptied before the heroes go away, or it would carry stale entries
        // into the next test.
        Character::AimDriver::IgnoredHeroes.clear();
        SuperWorld::TearDown();
    }

    Hero* Axolotl(std::uint8_t controller, std::uint8_t team, const Vector3& feet, bool bot = false) {
        PlayerData* record = Player(controller, team, "h_axolotl");
        if (bot) {
            // Set on the player record before the hero is created, so that the hero and its shell
            // start up as a bot's.
            record->GetComponent<Gameplay::Testing::FixedBackend>()->bot = true;
            EXPECT_TRUE(record->IsBot());
        }
        Hero* hero = HeroAt(record, feet);
        // Checked here for each axolotl, which is why many tests use ShellOf without looking for
        // null again.
        EXPECT_NE(ShellOf(hero), nullptr);
        return hero;
    }
    static GroundShell* ShellOf(const Hero* hero) { return dynamic_cast<GroundShell*>(SuperOf(hero)); }
    // The button stays down over later steps until Release is called, so a single Hold is enough
    // to keep a shell running.
    static void Hold(Hero* hero) { hero->Input().Super.Set(true); }
    static void Release(Hero* hero) { hero->Input().Super.Set(false); }
    static void Move(Hero* hero, float x, float z) { hero->Input().move = {x, z}; }
    static Vector3 Pelvis(const Hero* hero) { return hero->Body.Pelvis.trans->position(); }
    /// Holds the button and steps until the shell runs.
    bool EnterShell(Hero* hero) {
        Hold(hero);
        // Gives up after five steps and returns false, so callers wrap it in an assertion.
        // Movement set beforehand already counts on the entering frame.
        return StepUntil([&] { return ShellOf(hero)->IsActive(); }, 5);
    }
    /// Heroes hit by the owner with magic since the last call, counted per hero by damage timestamps.
    struct HitCounter {
        std::vector<Hero*> heroes;
        std::vector<float> seen;
        std::vector<int> hits;
        explicit HitCounter(std::vector<Hero*> watched) : heroes(std::move(watched)) {
            for (Hero* hero : heroes) {
                // Starts from the current timestamp, so damage taken before the counter was made
                // is not counted. The three vectors run in parallel: index i is the same hero in
                // each.
                seen.push_back(hero->Status()->LastHealthDamageTimestamp());
                hits.push_back(0);
            }
        }
        void Update(const Hero* owner) {
            for (std::size_t i = 0; i < heroes.size(); ++i) {
                const float now = heroes[i]->Status()->LastHealthDamageTimestamp();
                // A changed timestamp is the sign of new damage. Only the latest damage can be
                // read, so Update has to run after each step: two hits between two calls would
                // count as one.
                if (now != seen[i]) {
                    seen[i] = now;
                    const Character::DamageInfo& damage = heroes[i]->Status()->LastDamage();
                    // Damage of another type, or from someone else, still moves the remembered
                    // timestamp forward but adds nothing to the count.
                    if (damage.damageType == Character::DamageType::Magic &&
                        damage.aggressor.Get() == owner) {
                        ++hits[i];
                    }
                }
            }
        }
    };
};

TEST_F(GroundShellTest, PropertiesAndConsumerComeFromTheCatalog) {
    Hero* axolotl = Axolotl(1, 1, {0, 0, 0});
    const GroundShell* shell = ShellOf(axolotl);
    ASSERT_NE(shell, nullptr);
    EXPECT_TRUE(shell->Props.disableEnergyCollectionWhenActive);
    EXPECT_FLOAT_EQ(shell->Props.moveSpeed, 9.0f);
    EXPECT_FLOAT_EQ(shell->Props.attackMultiplier, 1.5f);
    EXPECT_EQ(KindsOf(shell->GetEnergyConsumer()),
              EnergyConsumerKind::OverrideBody | EnergyConsumerKind::PerSecond);
    EXPECT_EQ(shell->EnergyConsumerKinds(), EnergyConsumerKind::OverrideBody | EnergyConsumerKind::PerSecond);

    GroundShellProperties props;
    // An infinite speed and a negative multiplier are both unusable. Sanitise has to put the
    // default back for each, rather than clamp it to some limit.
    props.moveSpeed = std::numeric_limits<float>::infinity();
    props.attackMultiplier = -2.0f;
    props.Sanitise();
    const GroundShellProperties defaults;
    EXPECT_FLOAT_EQ(props.moveSpeed, defaults.moveSpeed);
    EXPECT_FLOAT_EQ(props.attackMultiplier, defaults.attackMultiplier);
}

TEST_F(GroundShellTest, TheActiveFlagTravelsAtBitEightAfterTheBaseFields) {
    Hero* axolotl = Axolotl(1, 1, {0, 0, 0});
    GroundShell* shell = ShellOf(axolotl);
    Charge(axolotl);
    ASSERT_TRUE(EnterShell(axolotl));
    // Entering the shell marks fields as changed. Clearing them and setting one bit again leaves
    // the active flag as the sole change to write, so a shift in its place or in the layout before
    // it shows up in the bytes.
    shell->ClearAllDirtyBits();
    shell->SetDirtyBit(GroundShell::IsActiveBit);
    Netcode::NetworkWriter delta;
    shell->OnSerialize(delta, false);
    EXPECT_EQ(delta.ToArray(), (std::vector<std::uint8_t>{0x00, 0x08, 0x08, 0x01}));
}

TEST_F(GroundShellTest, EnergyDrainsOnTheActivationFrameAndCollectionIsOffMeanwhile) {
    Hero* axolotl = Axolotl(1, 1, {0, 0, 0});
    GroundShell* shell = ShellOf(axolotl);
    Charge(axolotl, 50.0f);
    Hold(axolotl);
    Step();
    ASSERT_TRUE(shell->IsActive());
    EXPECT_TRUE(shell->IsInUse());
    // At 40 a second and 0.05 s a frame, one frame costs 2: 50 falls to 48 on the opening frame
    // and to 46 on the next.
    EXPECT_NEAR(Energy(axolotl), 50.0f - 40.0f * Frame, 1e-3f) << "the first frame pays too";
    EXPECT_FALSE(axolotl->Status()->collectEnergy);
    EXPECT_TRUE(Character::AimDriver::IsIgnored(axolotl));
    EXPECT_FALSE(axolotl->Body.PhysicsParent->gameObject()->activeSelf())
        << "the ragdoll is out of the simulation";
    // The hero's own movement is held off by a time that lies ahead of the present, not by a flag.
    EXPECT_GT(axolotl->Movement.disableUntil, Engine::Time::time());
    Step();
    EXPECT_NEAR(Energy(axolotl), 50.0f - 80.0f * Frame, 1e-3f);

    Release(axolotl);
    Step();
    EXPECT_FALSE(shell->IsActive());
    // Closing has to undo what opening did: collection comes back, the hero can be aimed at again
    // and the ragdoll returns to the simulation. Anything left over would outlast the shell.
    EXPECT_TRUE(axolotl->Status()->collectEnergy);
    EXPECT_FALSE(Character::AimDriver::IsIgnored(axolotl));
    EXPECT_TRUE(axolotl->Body.PhysicsParent->gameObject()->activeSelf());
    // Read after the closing frame, so that the comparison covers a frame in which the shell was
    // shut from start to end.
    const float stopped = Energy(axolotl);
    Step();
    EXPECT_FLOAT_EQ(Energy(axolotl), stopped) << "a closed shell drains nothing";
}

TEST_F(GroundShellTest, ItEndsAtTheThresholdAndNeedsAHealthyHero) {
    Hero* axolotl = Axolotl(1, 1, {0, 0, 0});
    GroundShell* shell = ShellOf(axolotl);
    // Cost 40: usable only above 12.
    Charge(axolotl, 12.0f);
    Hold(axolotl);
    Step();
    EXPECT_FALSE(shell->IsActive());
    // The button is still down from the refused attempt, so the shell opens as soon as the energy
    // allows it, without a new press. The opening frame takes 2 of the 14 and leaves the threshold
    // value, which is why the shell then closes by itself within a few frames.
    Charge(axolotl, 14.0f);
    Step();
    ASSERT_TRUE(shell->IsActive());
    ASSERT_TRUE(StepUntil([&] { return !shell->IsActive(); }, 5));
    EXPECT_LE(Energy(axolotl), 12.0f);

    Charge(axolotl);
    ASSERT_TRUE(EnterShell(axolotl));
    // Energy is plentiful and the button is held, so the health state alone has to close the
    // shell.
    axolotl->Character()->SetHealthState(Character::HealthState::Unconscious);
    Step();
    EXPECT_FALSE(shell->IsActive());
}

struct ShellReentryCase {
    const char* name;
    // Frames from the one that leaves the shell to the one that enters it again, counting the
    // entering frame.
    int framesOut;
    float extraCost;
};

class GroundShellReentryTest : public GroundShellTest,
                               public ::testing::WithParamInterface<ShellReentryCase> {};

TEST_P(GroundShellReentryTest, AQuickReentryCostsTwenty) {
    const ShellReentryCase& c = GetParam();
    Hero* axolotl = Axolotl(1, 1, {0, 0, 0});
    GroundShell* shell = ShellOf(axolotl);
    Charge(axolotl);
    ASSERT_TRUE(EnterShell(axolotl));
    // A plain first entry leaves 98. If it were charged as a re-entry it would leave 78 and fail
    // here.
    EXPECT_GT(Energy(axolotl), 100.0f - 40.0f * Frame - 1e-3f) << "a first entry is no re-entry";
    Release(axolotl);
    Step();
    ASSERT_FALSE(shell->IsActive());
    // Starts at 1 because the entering step below is the last of the frames out. For 19 this makes
    // 18 idle steps plus the entering one, which is 0.95 s after leaving and still within the
    // second; 21 makes 1.05 s and is past it.
    for (int i = 1; i < c.framesOut; ++i) {
        Step();
    }
    // Filled up again so that the first stay does not matter: the result is 100 - 20 - 2 = 78 for
    // a quick re-entry and 98 for a later one.
    Charge(axolotl);
    Hold(axolotl);
    Step();
    ASSERT_TRUE(shell->IsActive());
    EXPECT_NEAR(Energy(axolotl), 100.0f - c.extraCost - 40.0f * Frame, 1e-3f);
}

// Out for framesOut frames of 0.05 s between the leaving frame and the entering one.
INSTANTIATE_TEST_SUITE_P(Gaps, GroundShellReentryTest,
                         ::testing::Values(ShellReentryCase{"NextFrame", 1, 20.0f},
                                           ShellReentryCase{"HalfASecond", 10, 20.0f},
                                           ShellReentryCase{"JustUnderASecond", 19, 20.0f},
                                           ShellReentryCase{"JustOverASecond", 21, 0.0f},
                                           ShellReentryCase{"TwoSeconds", 40, 0.0f}),
                         CaseName<ShellReentryCase>);

TEST_F(GroundShellTest, ItSlidesOverTheMeshAtTheSlidingSpeed) {
    Hero* axolotl = Axolotl(1, 1, {0, 0, 0});
    GroundShell* shell = ShellOf(axolotl);
    Charge(axolotl);
    Move(axolotl, 1.0f, 0.0f);
    ASSERT_TRUE(EnterShell(axolotl));
    // Taken after the entering step, so the distance covers just the ten steps of the loop.
    const Vector3 start = shell->targetPosition;
    for (int i = 0; i < 10; ++i) {
        Hold(axolotl);
        Step();
    }
    const Vector3 end = shell->targetPosition;
    // Half a second at up to 9 m/s, eased up from rest.
    EXPECT_GT(end.x - start.x, 2.5f);
    // Ten frames at full speed would be 4.5 m, with 0.05 m allowed on top. The lower bound above
    // is loose because the speed builds up from rest.
    EXPECT_LE(end.x - start.x, 9.0f * 0.5f + 0.05f);
    EXPECT_NEAR(end.z, start.z, 0.05f);
    EXPECT_NEAR(end.y, 0.0f, 0.2f) << "pulled onto the mesh";
    EXPECT_NEAR(Pelvis(axolotl).x, end.x, 1.0f) << "the pelvis is carried after the target";
    // The trigger sits on the pelvis itself and not on the target, which may run ahead of the
    // pelvis, so contacts happen where the body is.
    EXPECT_NEAR(shell->ShellCollider()->transform()->position().x, Pelvis(axolotl).x, 1e-4f);
}

struct FallCase {
    const char* name;
    // The mesh ends at 15, so 13.5 is on it and 17.5 is off it. The physical floor goes on
    // underneath, which means that a missing mesh, not missing ground, makes the shell fall.
    Vector3 feet;
    bool falls;
};

class GroundShellFallTest : public GroundShellTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(GroundShellFallTest, OffTheMeshTheShellFalls) {
    const FallCase& c = GetParam();
    Hero* axolotl = Axolotl(1, 1, c.feet);
    GroundShell* shell = ShellOf(axolotl);
    Charge(axolotl);
    ASSERT_TRUE(EnterShell(axolotl));
    const float startY = shell->targetPosition.y;
    // Eight more frames after the entering one, nine in all.
    for (int i = 0; i < 8; ++i) {
        Hold(axolotl);
        Step();
    }
    if (c.falls) {
        // Gravity (21 m/s²) from rest over 9 frames, one frame of velocity at a time.
        EXPECT_LT(shell->velocity.y, -21.0f * 8.0f * Frame);
        EXPECT_LT(shell->targetPosition.y, startY - 2.0f);
        // The pelvis is asked to fall less far than the target because it is carried after it.
        EXPECT_LT(Pelvis(axolotl).y, startY - 1.0f);
    } else {
        EXPECT_GT(shell->targetPosition.y, -0.2f);
        // Without steering, a shell on the mesh neither sinks nor gathers speed, so the fall must
        // not have begun building up.
        EXPECT_LT(shell->velocity.SqrMagnitude(), 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Placements, GroundShellFallTest,
                         ::testing::Values(FallCase{"OnTheMesh", {0, 0, 0}, false},
                                           FallCase{"InsideTheEdge", {13.5f, 0, 0}, false},
                                           FallCase{"BeyondTheEdge", {17.5f, 0, 0}, true},
                                           FallCase{"BeyondTheCorner", {17.5f, 0, -17.5f}, true},
                                           FallCase{"FarOff", {-30, 0, 10}, true}),
                         CaseName<FallCase>);

struct FacingCase {
    const char* name;
    // Longer than 0.3, so it sets the facing that is kept.
    Vector3 longInput;
    // Shorter than 0.3, or zero. It may turn the shell while it lasts, but it must not replace the
    // remembered direction.
    Vector3 shortInput;
};

class GroundShellFacingTest : public GroundShellTest, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(GroundShellFacingTest, WithoutInputItKeepsFacingTheLastInputLongerThanPointThree) {
    const FacingCase& c = GetParam();
    Hero* axolotl = Axolotl(1, 1, {0, 0, 0});
    GroundShell* shell = ShellOf(axolotl);
    Charge(axolotl);
    ASSERT_TRUE(EnterShell(axolotl));
    const auto steer = [&](const Vector3& input, int frames) {
        for (int i = 0; i < frames; ++i) {
            Move(axolotl, input.x, input.z);
            Hold(axolotl);
            Step();
        }
    };
    steer(c.longInput, 6);
    steer(c.shortInput, 3);
    // Ten frames without input give the rotation time to come back to the remembered direction
    // after the nudge.
    steer(Vector3::zero, 10);
    const Vector3 facing = shell->targetRotation * Vector3::forward;
    // The length of the input matters for the limit but not for the facing: 0.31 to the east is
    // remembered as plain east.
    const Vector3 expected = Vector3::Normalize(c.longInput);
    // A dot product above 0.999 allows roughly 2.5 degrees between the two directions.
    EXPECT_GT(Vector3::Dot(facing, expected), 0.999f) << facing.x << " " << facing.y << " " << facing.z;
    EXPECT_GT(Vector3::Dot(Vector3::Normalize(shell->lastPolarizingDirection), expected), 0.999f);
}

INSTANTIATE_TEST_SUITE_P(Inputs, GroundShellFacingTest,
                         ::testing::Values(FacingCase{"EastThenNothing", {1, 0, 0}, {0, 0, 0}},
                                           FacingCase{"NorthThenANudgeEast", {0, 0, 1}, {0.25f, 0, 0}},
                                           FacingCase{
                                               "SouthWestThenANudgeNorth", {-0.7f, 0, -0.7f}, {0, 0, 0.29f}},
                                           FacingCase{"JustAboveTheLimit", {0.31f, 0, 0}, {0, 0, 0}}),
                         CaseName<FacingCase>);

struct GripCase {
    const char* name;
    /// 0: an enemy holds the shelled hero, 1: a teammate does, 2: the shelled hero holds the enemy,
    /// 3: the enemy holds a bystander (kept).
    int who;
    bool released;
};

class GroundShellGripTest : public GroundShellTest, public ::testing::WithParamInterface<GripCase> {};

TEST_P(GroundShellGripTest, WhoeverHoldsTheShelledHeroLetsGo) {
    const GripCase& c = GetParam();
    Hero* axolotl = Axolotl(1, 1, {0, 0, 0});
    Hero* enemy = HeroAt(2, 2, "h_alien", {0.8f, 0, 0});
    Hero* mate = HeroAt(3, 1, "h_alien", {-0.8f, 0, 0});
    Hero* bystander = HeroAt(4, 3, "h_alien", {0.8f, 0, 1.5f});
    // Cases 0 and 3 both have the enemy holding. They differ in who is held: the shelled hero in
    // case 0, the bystander in case 3, which the shell has no reason to touch.
    Hero* holder = c.who == 1 ? mate : c.who == 2 ? axolotl : enemy;
    Hero* held = c.who == 2 ? enemy : c.who == 3 ? bystander : axolotl;
    Character::GrabAction* grab = holder->Movement.grabbing;
    ASSERT_NE(grab, nullptr);
    Character::BodyPartController* part = held->Body.Breast.controller.Get();
    // The grip is put together by hand from its two halves, the grab target and the hand joint.
    // Both are checked afterwards, since dropping one and keeping the other would leave half a
    // grip behind.
    grab->grabTarget = part;
    holder->Body.AttachJoint(Character::HandSide::Left, holder->Body.LeftHand.trans->gameObject(),
                             held->Body.Breast.rigid.Get(), part);
    ASSERT_TRUE(holder->Body.hasLeftGrabJoint);
    // Holding the grab button keeps a grip the shell does not break.
    holder->Input().Lift.Set(true);
    Charge(axolotl);
    Hold(axolotl);
    Step();
    ASSERT_TRUE(ShellOf(axolotl)->IsActive());
    // Compared as two truth values, so the same line covers both outcomes: where a release is
    // expected the target must be null, and in the bystander's case it must still be set.
    EXPECT_EQ(grab->grabTarget == nullptr, c.released);
    EXPECT_EQ(!holder->Body.hasLeftGrabJoint, c.released);
}

INSTANTIATE_TEST_SUITE_P(Holders, GroundShellGripTest,
                         ::testing::Values(GripCase{"AnEnemyHoldsIt", 0, true},
                                           GripCase{"ATeammateHoldsIt", 1, true},
                                           GripCase{"ItHoldsAnEnemy", 2, true},
                                           GripCase{"SomeoneElseIsHeld", 3, false}),
                         CaseName<GripCase>);

TEST_F(GroundShellTest, EnteringClearsTheAimTarget) {
    Hero* axolotl = Axolotl(1, 1, {0, 0, 0});
    Hero* enemy = HeroAt(2, 2, "h_alien", {1.2f, 0, 0});
    ASSERT_NE(axolotl->Targeting.Get(), nullptr);
    // The target is placed before the shell opens and stands in close range, so losing it has to
    // come from entering.
    axolotl->Targeting->SetTarget(enemy->Body.Breast.controller.Get());
    Charge(axolotl);
    Hold(axolotl);
    Step();
    ASSERT_TRUE(ShellOf(axolotl)->IsActive());
    EXPECT_EQ(axolotl->Targeting->Target(), nullptr);
}

struct StandCase {
    const char* name;
    Vector3 feet;
    Vector3 input;
};

class GroundShellStandTest : public GroundShellTest, public ::testing::WithParamInterface<StandCase> {};

TEST_P(GroundShellStandTest, TheStandingPoseIsRebuiltHalfAMetreUp) {
    const StandCase& c = GetParam();
    Hero* axolotl = Axolotl(1, 1, c.feet);
    GroundShell* shell = ShellOf(axolotl);
    Charge(axolotl);
    ASSERT_TRUE(EnterShell(axolotl));
    for (int i = 0; i < 6; ++i) {
        Move(axolotl, c.input.x, c.input.z);
        Hold(axolotl);
        Step();
    }
    // Read while the shell is still running. The lift is measured from this point, and a sliding
    // hero must not be carried further on the frame that ends the shell.
    const Vector3 before = Pelvis(axolotl);
    Release(axolotl);
    Step();
    ASSERT_FALSE(shell->IsActive());
    const Engine::Transform* pelvis = axolotl->Body.Pelvis.trans.Get();
    EXPECT_NEAR(pelvis->position().x, before.x, 1e-4f);
    EXPECT_NEAR(pelvis->position().y, before.y + GroundShell::StandUpLift, 1e-4f);
    EXPECT_NEAR(pelvis->position().z, before.z, 1e-4f);
    const Character::RigPreset& preset = Character::RigPreset::Get("h_axolotl");
    ASSERT_TRUE(preset.head.has_value());
    ASSERT_TRUE(preset.breast.has_value());
    // The preset holds positions relative to the pelvis, so taking them through the pelvis's
    // present transform gives the expected place whichever way the hero faces after the slide.
    const Vector3 head = pelvis->TransformPoint(preset.head->pos);
    const Vector3 breast = pelvis->TransformPoint(preset.breast->pos);
    EXPECT_LT(Vector3::Distance(axolotl->Body.Head.trans->position(), head), 1e-3f);
    EXPECT_LT(Vector3::Distance(axolotl->Body.Breast.trans->position(), breast), 1e-3f);
    for (const Character::BodyPart* part : axolotl->Body.All) {
        if (part->rigid != nullptr) {
            // Bodies have to start at rest, or the speed of the slide would go on in the rebuilt
            // ragdoll. The limit on the squared speed amounts to 1 mm/s.
            EXPECT_LT(part->rigid->velocity().SqrMagnitude(), 1e-6f);
        }
    }
    // Speed and trigger are put back as well, so the next entry starts from rest and a closed
    // shell touches nobody.
    EXPECT_FLOAT_EQ(shell->moveSpeed, 0.0f);
    EXPECT_FALSE(shell->ShellCollider()->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Placements, GroundShellStandTest,
                         ::testing::Values(StandCase{"AtRest", {0, 0, 0}, {0, 0, 0}},
                                           StandCase{"Sliding", {-3, 0, 2}, {1, 0, 0}},
                                           StandCase{"SlidingDiagonally", {4, 0, -4}, {-0.7f, 0, 0.7f}}),
                         CaseName<StandCase>);

struct ContactCase {
    const char* name;
    int framesBetween;
    bool hitAgain;
};

class GroundShellContactTest : public GroundShellTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(GroundShellContactTest, AnEnemyIsHitAtMostOnceASecond) {
    const ContactCase& c = GetParam();
    Hero* axolotl = Axolotl(1, 1, {0, 0, 0});
    Hero* enemy = HeroAt(2, 2, "h_alien", {1.5f, 0, 0});
    GroundShell* shell = ShellOf(axolotl);
    GroundShellCollider* contacts = shell->ShellCollider();
    ASSERT_NE(contacts, nullptr);
    const float attack = dynamic_cast<PlayerData*>(axolotl->Character()->Data())->AttackValue;
    ASSERT_GT(attack, 0.0f);
    const float health = enemy->Status()->Health();

    // The contact is handed over directly and the shell is not opened, so this tests the
    // collider's own rules apart from sliding and physics. The result tells whether a hit was
    // dealt.
    EXPECT_TRUE(contacts->HandleContact(enemy->Body.LeftKnee.coll.Get()));
    const Character::DamageInfo& damage = enemy->Status()->LastDamage();
    EXPECT_EQ(damage.damageType, Character::DamageType::Magic);
    EXPECT_EQ(damage.damageFlags, Character::DamageFlags::None);
    EXPECT_EQ(damage.aggressor.Get(), axolotl);
    // The owner's attack value times the multiplier from the catalogue: an attack of 100 would
    // deal 150.
    EXPECT_FLOAT_EQ(damage.value, attack * 1.5f);
    EXPECT_LT(enemy->Status()->Health(), health);
    // The interval is kept for the hero and not for the body part, otherwise one pass over a
    // ragdoll would hit once for each part touched.
    EXPECT_FALSE(contacts->HandleContact(enemy->Body.Head.coll.Get())) << "another part of the same hero";

    for (int i = 0; i < c.framesBetween; ++i) {
        Step();
    }
    // Taken just before the second contact, so the last check can confirm that the returned answer
    // and the damage really dealt agree.
    const float stamp = enemy->Status()->LastHealthDamageTimestamp();
    EXPECT_EQ(contacts->HandleContact(enemy->Body.Breast.coll.Get()), c.hitAgain);
    EXPECT_EQ(enemy->Status()->LastHealthDamageTimestamp() != stamp, c.hitAgain);
}

INSTANTIATE_TEST_SUITE_P(Intervals, GroundShellContactTest,
                         ::testing::Values(ContactCase{"SameFrame", 0, false},
                                           ContactCase{"HalfASecond", 10, false},
                                           ContactCase{"JustUnderASecond", 19, false},
                                           ContactCase{"JustOverASecond", 21, true}),
                         CaseName<ContactCase>);

TEST_F(GroundShellTest, TeammatesTheOwnerAndTheWorldAreNeverHit) {
    Hero* axolotl = Axolotl(1, 1, {0, 0, 0});
    Hero* mate = HeroAt(2, 1, "h_alien", {1.5f, 0, 0});
    GroundShellCollider* contacts = ShellOf(axolotl)->ShellCollider();
    ASSERT_NE(contacts, nullptr);
    const float health = mate->Status()->Health();
    EXPECT_FALSE(contacts->HandleContact(mate->Body.Breast.coll.Get()));
    EXPECT_FALSE(contacts->HandleContact(axolotl->Body.Breast.coll.Get()));
    EXPECT_FALSE(contacts->HandleContact(nullptr));
    auto* floor = Engine::GameObject::Find("floor");
    ASSERT_NE(floor, nullptr);
    // The floor has a collider but belongs to no hero, so looking for an owner finds none and the
    // contact is refused.
    EXPECT_FALSE(contacts->HandleContact(floor->GetComponent<Engine::Collider>()));
    EXPECT_FLOAT_EQ(mate->Status()->Health(), health);
    // A refused contact must leave no timestamp, so the record holds nothing but heroes that were
    // really hit.
    EXPECT_TRUE(contacts->collisionTimestamps.empty());
}

struct PushCase {
    const char* name;
    Vector3 enemyFeet;
};

class GroundShellPushTest : public GroundShellTest, public ::testing::WithParamInterface<PushCase> {};

/// The contact's impulse: 1500 along the line from the shell to the head, on the pelvis. Judged by the
/// whole body's momentum one frame later (joints pass it on; gravity and the ground act only vertically
/// and through the feet, so the horizontal share is the impulse's, less what the feet's friction takes).
TEST_P(GroundShellPushTest, TheImpulsePushesFromTheShellTowardsTheHead) {
    const PushCase& c = GetParam();
    Hero* axolotl = Axolotl(1, 1, {0, 0, 0});
    Hero* enemy = HeroAt(2, 2, "h_alien", c.enemyFeet);
    GroundShellCollider* contacts = ShellOf(axolotl)->ShellCollider();
    ASSERT_NE(contacts, nullptr);
    // Adds mass times velocity over the parts that have a rigid body and drops the vertical share.
    // The joints spread the push through the body, so the pelvis alone would show too little of
    // it.
    const auto momentum = [&] {
        Vector3 sum;
        for (const Character::BodyPart* part : enemy->Body.All) {
            if (part->rigid != nullptr) {
                sum += part->rigid->velocity() * part->rigid->mass();
            }
        }
        return Vector3(sum.x, 0.0f, sum.z);
    };
    const Vector3 before = momentum();
    const Vector3 head = enemy->Body.Head.trans->position();
    const Vector3 from = contacts->transform()->position();
    // Normalised in three dimensions before the height is dropped below, so the expected sideways
    // push is less than the full impulse. With the head as far above the shell as it is away from
    // it, about 1061 of the 1500 would be horizontal.
    Vector3 direction = Vector3::Normalize(head - from);
    ASSERT_TRUE(contacts->HandleContact(enemy->Body.Middle.coll.Get()));
    // One physics step turns the impulse into velocity. More steps would let the friction of the
    // feet take a larger share.
    Engine::Application::Step(PhysicsStep);
    const Vector3 gained = momentum() - before;
    const Vector3 expected = Vector3(direction.x, 0.0f, direction.z) * GroundShell::ContactImpulse;
    EXPECT_GT(Vector3::Dot(Vector3::Normalize(gained), Vector3::Normalize(expected)), 0.95f);
    EXPECT_GT(gained.Magnitude(), expected.Magnitude() * 0.7f);
    EXPECT_LT(gained.Magnitude(), expected.Magnitude() * 1.05f);
}

INSTANTIATE_TEST_SUITE_P(Placements, GroundShellPushTest,
                         ::testing::Values(PushCase{"East", {1.5f, 0, 0}}, PushCase{"North", {0, 0, 1.5f}},
                                           PushCase{"SouthWest", {-1.2f, 0, -1.2f}},
                                           PushCase{"Far", {3, 0, 1}}),
                         CaseName<PushCase>);

class GroundShellRoleTest : public GroundShellTest, public ::testing::WithParamInterface<RoleCase> {};

/// A shell slid through an enemy and a teammate on parallel lanes: the enemy is knocked away and hit once,
/// the teammate is left alone.
TEST_P(GroundShellRoleTest, SlidingThroughAnEnemyKnocksItAwayTeammatesNever) {
    const RoleCase& c = GetParam();
    if (c.host) {
        // Done before any hero is created, so that they all start up in the role under test.
        BecomeHost();
    }
    Hero* axolotl = Axolotl(1, 1, {0, 0, 0}, c.bot);
    // The second shell runs 4 m to the side and has the teammate in its path, so each lane has one
    // rider and one hero standing 2.5 m ahead.
    Hero* rider = Axolotl(5, 1, {0, 0, 4}, c.bot);
    Hero* enemy = HeroAt(2, 2, "h_alien", {2.5f, 0, 0});
    Hero* mate = HeroAt(3, 1, "h_alien", {2.5f, 0, 4});
    const Vector3 enemyStart = Pelvis(enemy);
    const Vector3 mateStart = Pelvis(mate);
    // Hits are credited to the owner given to Update. The first counter therefore looks for hits
    // by the first shell on either hero, and the second for hits by the other shell on the
    // teammate.
    HitCounter counter({enemy, mate});
    HitCounter mateCounter({mate});
    Charge(axolotl);
    Charge(rider);
    // Fourteen frames are 0.7 s, shorter than the one-second interval, so a second hit on the
    // enemy cannot be due yet.
    for (int i = 0; i < 14; ++i) {
        for (Hero* hero : {axolotl, rider}) {
            Move(hero, 1.0f, 0.0f);
            Hold(hero);
        }
        Step();
        counter.Update(axolotl);
        mateCounter.Update(rider);
    }
    EXPECT_TRUE(ShellOf(axolotl)->IsActive());
    EXPECT_EQ(counter.hits[0], 1) << "the enemy is hit once";
    EXPECT_EQ(counter.hits[1], 0);
    EXPECT_EQ(mateCounter.hits[0], 0) << "the teammate in the second shell's path is not hit";
    EXPECT_GT(Vector3::Distance(Pelvis(enemy), enemyStart), 0.5f) << "knocked away";
    EXPECT_LT(Vector3::Distance(Pelvis(mate), mateStart), 0.5f) << "the shell passes through a teammate";
}

INSTANTIATE_TEST_SUITE_P(Roles, GroundShellRoleTest, ::testing::ValuesIn(Testing::AllRoles()),
                         CaseName<RoleCase>);

struct LaneCase {
    const char* name;
    // Offset along z, across the direction of the slide, which runs along x.
    float lateral;
    float ahead;
};

class GroundShellLaneTest : public GroundShellTest, public ::testing::WithParamInterface<LaneCase> {};

TEST_P(GroundShellLaneTest, AnEnemyInThePathIsHitOnce) {
    const LaneCase& c = GetParam();
    Hero* axolotl = Axolotl(1, 1, {0, 0, 0});
    Hero* enemy = HeroAt(2, 2, "h_alien", {c.ahead, 0, c.lateral});
    HitCounter counter({enemy});
    Charge(axolotl);
    // Sixteen frames are 0.8 s: time enough to reach an enemy 4 m away, yet still inside the
    // interval that forbids a second hit.
    for (int i = 0; i < 16; ++i) {
        Move(axolotl, 1.0f, 0.0f);
        Hold(axolotl);
        Step();
        counter.Update(axolotl);
    }
    EXPECT_EQ(counter.hits[0], 1);
}

INSTANTIATE_TEST_SUITE_P(Placements, GroundShellLaneTest,
                         ::testing::Values(LaneCase{"Straight", 0.0f, 2.5f},
                                           LaneCase{"LeftOfThePath", 0.3f, 2.5f},
                                           LaneCase{"RightOfThePath", -0.3f, 2.5f},
                                           LaneCase{"FurtherOn", 0.0f, 4.0f}),
                         CaseName<LaneCase>);

TEST_F(GroundShellTest, AClientHasNoColliderAndFollowsTheFlag) {
    Connect(a);
    // The client's heroes start up once its own player has a ready record.
    PlayerData* own = Player(HostController, 0, "h_alien");
    Engine::GameObject* object = Engine::GameObject::Create("client player");
    object->AddComponent<Netcode::NetworkIdentity>();
    auto* player = object->AddComponent<Networking::NetworkPlayer>();
    player->SetPlayerID(own->PlayerID());
    // The local player is made by hand and given the record's player id, which ties the two
    // together as the ready player the client's heroes wait for.
    Networking::NetworkPlayer::SetLocal(player);
    Hero* axolotl = Axolotl(1, 1, {0, 0, 0});
    GroundShell* shell = ShellOf(axolotl);
    ASSERT_NE(shell->ShellCollider(), nullptr) << "the authority keeps its trigger";
    GroundShell* copy = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The copy is looked up by the shell's network id and may be missing for several
            // steps, so the null check has to come before asking whether it is ready.
            copy = CopyOn<GroundShell>(a, shell->netId());
            return copy != nullptr && copy->IsReady();
        },
        40));
    Step();
    EXPECT_EQ(copy->ShellCollider(), nullptr);
    // The search takes in inactive objects too, so a trigger that was merely switched off would
    // still be found.
    EXPECT_TRUE(copy->gameObject()->GetComponentsInChildren<Engine::Collider>(true).empty());
    EXPECT_TRUE(copy->gameObject()->GetComponentsInChildren<GroundShellCollider>(true).empty());
    std::vector<bool> changes;
    auto onChanged = [&](bool value) { changes.push_back(value); };
    // Added before the shell opens, so that both changes of the flag are recorded.
    copy->trackIsActive.OnChanged.Add(onChanged);
    Charge(axolotl);
    Hold(axolotl);
    ASSERT_TRUE(StepUntil([&] { return copy->IsActive(); }, 20));
    Release(axolotl);
    ASSERT_TRUE(StepUntil([&] { return !copy->IsActive(); }, 20));
    Step();
    // One change in each direction and no repeats: the flag must not announce a value it already
    // had.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(copy->rigPreset, nullptr) << "no body is rebuilt on a client";
}

} // namespace
} // namespace Vorn::Gameplay::Super

// The flying saucer on the authority: its tuning and flags on the wire, the ride's start, flight and
// landing lock, the damage that ends a ride, who rises in the lift, the border beyond the last ground,
// energy collection, grabbers, the lifting flag at landing, the steering assist and the full poses sent
// at each change, for a human and a bot on a dedicated server and on a host.

#include "engine/core/Testing.h"
#include "engine/physics/Rigidbody.h"
#include "hero/BodyPartController.h"
#include "hero/ControlState.h"
#include "hero/DamageInfo.h"
#include "hero/GrabAction.h"
#include "hero/InteractableObject.h"
#include "match/ModeEventsBase.h"
#include "netcode/NetworkWriter.h"
#include "netplay/NetworkInput.h"
#include "netplay/NetworkTransform.h"
#include "netplay/SerializerMessage.h"
#include "supers/EnergyConsumers.h"
#include "supers/saucer/UFO.h"
#include "supers/saucer/UFODamageListener.h"
#include "supers/saucer/UFOProperties.h"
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

// Shared ground for the saucer tests. A test places heroes, starts a ride with StartRide, keeps it
// going with Fly and ends it with Release followed by a step. Inputs keep their last value until a
// test changes them, so a held button stays held across steps.
class FlyingSaucerTest : public Testing::SuperWorld {
protected:
    /// The alien flies from this level on (below it, it is the plain hero other tests stand about).
    static constexpr int SaucerLevel = 1;

    // The headless flag is static and outlives a test, so it goes back to false here, before the
    // world itself is taken down.
    void TearDown() override {
        Character::Superpower::IsHeadless = false;
        SuperWorld::TearDown();
    }

    // A missing saucer is reported with EXPECT because ASSERT cannot be used in a function that
    // returns a value. The hero comes back either way, and a test that goes on to use a null
    // saucer would crash.
    Hero* Alien(std::uint8_t controller, std::uint8_t team, const Vector3& feet) {
        Hero* hero = HeroAt(controller, team, "h_alien", feet, SaucerLevel);
        EXPECT_NE(SaucerOf(hero), nullptr);
        return hero;
    }
    // The bot flag is set on the player record before a hero is made from it, so the hero belongs
    // to a bot from its first frame.
    Hero* BotAt(std::uint8_t controller, std::uint8_t team, const Vector3& feet) {
        PlayerData* record = Player(controller, team, "h_alien", SaucerLevel);
        record->GetComponent<Gameplay::Testing::FixedBackend>()->bot = true;
        EXPECT_TRUE(record->IsBot());
        return HeroAt(record, feet);
    }
    // Null both when the hero has no super and when its super is of another kind.
    static UFO* SaucerOf(const Hero* hero) { return dynamic_cast<UFO*>(SuperOf(hero)); }
    static void Hold(Hero* hero) { hero->Input().Super.Set(true); }
    // Only changes the input; the landing itself happens in the next step.
    static void Release(Hero* hero) { hero->Input().Super.Set(false); }
    /// Charges the rider, holds the button and steps until it flies.
    bool StartRide(Hero* hero) {
        // Needs a hero with a saucer, since the condition dereferences it. The lock after a
        // landing is not cleared here, so a test that rides twice first sets disableUntilTime to
        // zero or waits it out. Callers assert the result.
        Charge(hero);
        Hold(hero);
        return StepUntil([&] { return SaucerOf(hero)->IsActive(); }, 5);
    }
    /// Steps while the rider keeps its button, its energy and the given move input.
    void Fly(Hero* hero, float seconds, const Vector3& move = Vector3::zero) {
        // The small margin absorbs the rounding of the summed float time, which could otherwise
        // add a step. Fly(hero, Frame) runs exactly once: 0 is below Frame - 0.0001, then Frame is
        // not.
        for (float t = 0.0f; t < seconds - 1e-4f; t += Frame) {
            // A ride drains energy every second, so without a refill in each step a long flight
            // would end by itself and hide what the test is about.
            Charge(hero);
            Hold(hero);
            // The stick has two axes: x and z of the move are passed on and y is ignored. Height
            // is changed through the Jump input.
            hero->Input().move = {move.x, move.z};
            Step();
        }
    }
    static Vector3 Pelvis(const Hero* hero) { return hero->Body.Pelvis.trans->position(); }
    // Reads the object's own active flag, whatever the state of its parents.
    static bool PhysicsOn(const Hero* hero) { return hero->Body.PhysicsParent->gameObject()->activeSelf(); }
};

TEST_F(FlyingSaucerTest, PropertiesComeFromTheCatalogAndTheSaucerWaitsParked) {
    Hero* alien = Alien(1, 1, {0, 0, 0});
    const UFO* saucer = SaucerOf(alien);
    ASSERT_NE(saucer, nullptr);
    EXPECT_TRUE(saucer->Props.disableEnergyCollectionWhenActive);
    EXPECT_FLOAT_EQ(saucer->Props.xzSpeed, 8.0f);
    EXPECT_FLOAT_EQ(saucer->Props.ySpeed, 5.0f);
    EXPECT_FLOAT_EQ(saucer->Props.maxDistanceFromBorders, 2.5f);
    EXPECT_TRUE(saucer->Props.pickUpHealthyPlayers);
    EXPECT_FALSE(saucer->Props.pickUpTeammates);
    EXPECT_EQ(KindsOf(saucer->GetEnergyConsumer()),
              EnergyConsumerKind::PerSecond | EnergyConsumerKind::OverrideBody);
    EXPECT_FALSE(saucer->IsInUse());
    EXPECT_TRUE(saucer->rigid->isKinematic());
    // Compared exactly: an idle saucer is kinematic and rests on the parking point itself, not
    // near it.
    EXPECT_EQ(saucer->transform()->position(), UFO::ParkingPosition);
    EXPECT_EQ(SuperOf(HeroAt(2, 1, "h_alien", {4, 0, 0})), nullptr) << "a level-0 alien has no saucer";

    UFOProperties props;
    // The two kinds of bad value differ: NaN makes every ordered comparison false, so a check for
    // "below zero" alone would let it through, while -1 is an ordinary number out of range. Both
    // must come back as the default speeds, 8 and 5.
    props.xzSpeed = std::numeric_limits<float>::quiet_NaN();
    props.ySpeed = -1.0f;
    props.Sanitise();
    EXPECT_FLOAT_EQ(props.xzSpeed, 8.0f);
    EXPECT_FLOAT_EQ(props.ySpeed, 5.0f);
}

// One delta message: the Lift input during the ride, the dirty bits to send, and the exact bytes
// expected.
struct DeltaCase {
    const char* name;
    bool lift;
    std::uint64_t dirty;
    std::vector<std::uint8_t> bytes;
};

class FlyingSaucerDeltaTest : public FlyingSaucerTest, public ::testing::WithParamInterface<DeltaCase> {};

TEST_P(FlyingSaucerDeltaTest, TheFlagsTravelAfterTheBaseFieldsAndTheMaskAgain) {
    const DeltaCase& c = GetParam();
    Hero* alien = Alien(1, 1, {0, 0, 0});
    UFO* saucer = SaucerOf(alien);
    // Lift is pressed before the start because only the flight writes the lifting flag, from the
    // input it finds.
    alien->Input().Lift.Set(c.lift);
    ASSERT_TRUE(StartRide(alien));
    Step();
    // Confirms the flag's value first, so a mismatch in the bytes below points at the writing and
    // not at the ride.
    ASSERT_EQ(saucer->IsLifting(), c.lift);
    // Starting the ride has marked fields dirty on its own. Clearing them leaves the bits of this
    // case as the only ones in the message.
    saucer->ClearAllDirtyBits();
    saucer->SetDirtyBit(c.dirty);
    Netcode::NetworkWriter delta;
    saucer->OnSerialize(delta, false);
    EXPECT_EQ(delta.ToArray(), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, FlyingSaucerDeltaTest,
    ::testing::Values(
        DeltaCase{"ActiveAlone", false, UFO::IsActiveBit, {0x00, 0x08, 0x08, 0x01}},
        DeltaCase{"LiftingAlone", true, UFO::IsLiftingBit, {0x00, 0x10, 0x10, 0x01}},
        DeltaCase{"Both", true, UFO::IsActiveBit | UFO::IsLiftingBit, {0x00, 0x18, 0x18, 0x01, 0x01}}),
    CaseName<DeltaCase>);

TEST_F(FlyingSaucerTest, ReleaseLandsAtOnceAndAPressWithinTwoSecondsDoesNothing) {
    Hero* alien = Alien(1, 1, {0, 0, 0});
    UFO* saucer = SaucerOf(alien);
    ASSERT_TRUE(StartRide(alien));
    EXPECT_FALSE(PhysicsOn(alien)) << "the ragdoll is off while riding";
    EXPECT_FALSE(saucer->rigid->isKinematic());
    Fly(alien, 0.5f, {1, 0, 0});
    // The rider hangs 0.4 below the saucer's centre, and the tight tolerance shows the pelvis is
    // carried along exactly, not pulled after it.
    EXPECT_NEAR((Pelvis(alien) - (saucer->transform()->position() + Vector3{0, -0.4f, 0})).Magnitude(), 0.0f,
                1e-3f);
    // Taken while still flying, since the landing step moves the body up and sends the saucer back
    // to its parking point.
    const float pelvisY = Pelvis(alien).y;

    Release(alien);
    Step();
    // Read after the landing step, so it is the time of the very frame in which the lock of 2 s
    // was set.
    const float landed = Engine::Time::time();
    EXPECT_FALSE(saucer->IsActive());
    EXPECT_TRUE(PhysicsOn(alien));
    EXPECT_TRUE(saucer->rigid->isKinematic());
    EXPECT_EQ(saucer->transform()->position(), UFO::ParkingPosition);
    EXPECT_NEAR(Pelvis(alien).y, pelvisY + 1.2f, 0.3f) << "the body is rebuilt above where it rode";
    EXPECT_FLOAT_EQ(saucer->disableUntilTime, landed + 2.0f);

    Charge(alien);
    // Pressed again at once and never released below, so the ride that starts after the lock needs
    // no fresh press.
    Hold(alien);
    // Looks one frame ahead: a step is taken only if it ends before landed + 1.999 s. The frame
    // that reaches the 2 s limit, perhaps a rounding error early, is left to the check after the
    // loop.
    while (Engine::Time::time() + Frame < landed + 2.0f - 1e-3f) {
        // Keeps energy full, so the lock is the only thing that can hold the saucer back.
        Charge(alien);
        Step();
        ASSERT_FALSE(saucer->IsActive()) << "locked at " << Engine::Time::time() - landed << " s";
        EXPECT_FALSE(saucer->CanBeUsed());
    }
    EXPECT_TRUE(StepUntil([&] { return saucer->IsActive(); }, 3)) << "usable again after 2 s";
}

// A kind of damage and whether the ride survives it.
struct DamageCase {
    const char* name;
    Character::DamageType type;
    bool keepsRide;
};

class FlyingSaucerDamageTest : public FlyingSaucerTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(FlyingSaucerDamageTest, OnlyMeleeHitsKeepTheRide) {
    const DamageCase& c = GetParam();
    Hero* alien = Alien(1, 1, {0, 0, 0});
    Hero* enemy = Alien(2, 2, {4, 0, 0});
    UFO* saucer = SaucerOf(alien);
    int raised = 0;
    auto count = [&](PlayerData*, PlayerData*, std::uint16_t, std::uint8_t, std::uint8_t) { ++raised; };
    ModeEventsBase::OnPlayerTookDamage.Add(count);
    ASSERT_TRUE(StartRide(alien));
    Fly(alien, 0.2f);
    alien->Status()->AddDamage(Character::DamageInfo(enemy, c.type, Character::DamageFlags::None, 10.0f));
    // Without this, a hit that was lost on the way would look like a hit that the ride survived.
    ASSERT_GT(raised, 0) << "the hit reached the match events";
    // Refilled so that a ride that ends here ends through the damage and not for want of energy.
    Charge(alien);
    Step();
    EXPECT_EQ(saucer->IsActive(), c.keepsRide);
    if (c.keepsRide) {
        // A kept ride must also last: half a second more rules out a landing that merely comes
        // late.
        Fly(alien, 0.5f);
        EXPECT_TRUE(saucer->IsActive());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hits, FlyingSaucerDamageTest,
    ::testing::Values(DamageCase{"Headbutt", Character::DamageType::Headbutt, true},
                      DamageCase{"LeftPunch", Character::DamageType::LeftPunch, true},
                      DamageCase{"RightPunch", Character::DamageType::RightPunch, true},
                      DamageCase{"RightKick", Character::DamageType::RightKick, true},
                      DamageCase{"Magic", Character::DamageType::Magic, false},
                      DamageCase{"Fire", Character::DamageType::Fire, false},
                      DamageCase{"ThrownObject", Character::DamageType::ThrownObject, false},
                      DamageCase{"Projectile", Character::DamageType::Projectile, false}),
    CaseName<DamageCase>);

// The hit goes to the saucer's own listener, not to the rider, and must show up in the rider's
// status and end the ride.
TEST_F(FlyingSaucerTest, HitsOnTheSaucerReachTheRidersPelvis) {
    Hero* alien = Alien(1, 1, {0, 0, 0});
    Hero* enemy = Alien(2, 2, {4, 0, 0});
    UFO* saucer = SaucerOf(alien);
    ASSERT_TRUE(StartRide(alien));
    // Only a change of this stamp is checked, so the test does not depend on how much health the
    // hit takes.
    const float before = alien->Status()->LastHealthDamageTimestamp();
    Step();
    saucer->damageListener->ReceiveDamage(
        Character::DamageInfo(enemy, Character::DamageType::Projectile, Character::DamageFlags::None, 10.0f));
    EXPECT_NE(alien->Status()->LastHealthDamageTimestamp(), before);
    Charge(alien);
    Step();
    EXPECT_FALSE(saucer->IsActive()) << "a shot saucer lands";
}

// A target's state and side, the saucer's two pick-up rules, and whether the target then rises.
// Unconscious enemies rise even with healthy pick-up off; dead ones stay down even with it on.
struct LiftCase {
    const char* name;
    Character::HealthState state;
    bool mate;
    bool pickUpHealthy;
    bool pickUpMates;
    bool rises;
};

class FlyingSaucerLiftTest : public FlyingSaucerTest, public ::testing::WithParamInterface<LiftCase> {};

/// Over three placements under the saucer: the target rises towards the lift point exactly when the
/// rules let it.
TEST_P(FlyingSaucerLiftTest, WhoRisesInTheBeam) {
    const LiftCase& c = GetParam();
    // Three directions at nearly the same distance from the axis: 1.0, 1.1, and about 0.99 for the
    // diagonal (the root of 0.49 + 0.49).
    const std::vector<Vector3> offsets = {{1.0f, 0, 0}, {0, 0, -1.1f}, {-0.7f, 0, 0.7f}};
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const Vector3& offset = offsets[i];
        SCOPED_TRACE(::testing::Message() << "offset " << offset.x << "," << offset.z);
        // Each placement gets a fresh pair of controllers: 1 and 2, then 3 and 4, then 5 and 6.
        const auto controller = static_cast<std::uint8_t>(1 + 2 * i);
        Hero* alien = Alien(controller, 1, {0, 0, 0});
        Hero* target = Alien(static_cast<std::uint8_t>(controller + 1), c.mate ? 1 : 2, offset);
        UFO* saucer = SaucerOf(alien);
        saucer->Props.pickUpHealthyPlayers = c.pickUpHealthy;
        saucer->Props.pickUpTeammates = c.mate && c.pickUpMates;
        target->Status()->SetHealthState(c.state);
        // One step with the new health state before the ride, so the target has already reacted to
        // it when its height is measured.
        Step();
        ASSERT_TRUE(StartRide(alien));
        // Climb to about 3 m, then hold Lift.
        alien->Input().Jump.Set(true);
        Fly(alien, 0.5f);
        alien->Input().Jump.Set(false);
        // Levels off after the climb, so the lift begins from a steady height.
        Fly(alien, 0.2f);
        // Measured just before Lift is pressed, so only movement during the beam counts. The
        // limits below, 0.8 and 0.3, leave a gap between a real rise and a body merely shifting.
        const float before = Pelvis(target).y;
        alien->Input().Lift.Set(true);
        Fly(alien, 0.6f);
        EXPECT_TRUE(saucer->IsLifting());
        const float risen = Pelvis(target).y - before;
        if (c.rises) {
            EXPECT_GT(risen, 0.8f);
            // Being lifted also marks the rider as the indirect attacker of the target.
            EXPECT_EQ(target->Status()->IndirectlyAttackedBy.Aggressor(), alien);
        } else {
            EXPECT_LT(risen, 0.3f);
        }
        alien->Input().Lift.Set(false);
        Release(alien);
        // Both heroes go before the next placement, which uses the same spot under the saucer and
        // must not find an old body in its beam.
        Engine::Object::DestroyImmediate(alien->gameObject());
        Engine::Object::DestroyImmediate(target->gameObject());
        Step();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, FlyingSaucerLiftTest,
    ::testing::Values(
        LiftCase{"HealthyEnemy", Character::HealthState::Healthy, false, true, false, true},
        LiftCase{"HealthyEnemyNotPickedUp", Character::HealthState::Healthy, false, false, false, false},
        LiftCase{"UnconsciousEnemyAlways", Character::HealthState::Unconscious, false, false, false, true},
        LiftCase{"DeadEnemyNever", Character::HealthState::Dead, false, true, false, false},
        LiftCase{"MateSkipped", Character::HealthState::Healthy, true, true, false, false},
        LiftCase{"MateWhenAllowed", Character::HealthState::Healthy, true, true, true, true}),
    CaseName<LiftCase>);

// A start 3 units inside one or two edges of the floor and a steady move outward. The diagonal
// uses 0.7071 on each axis, which keeps the input's length at 1.
struct BorderCase {
    const char* name;
    Vector3 start;
    Vector3 move;
};

class FlyingSaucerBorderTest : public FlyingSaucerTest, public ::testing::WithParamInterface<BorderCase> {};

TEST_P(FlyingSaucerBorderTest, ItStopsFiveUnitsBeyondTheLastGround) {
    const BorderCase& c = GetParam();
    Hero* alien = Alien(1, 1, c.start);
    UFO* saucer = SaucerOf(alien);
    ASSERT_TRUE(StartRide(alien));
    for (int i = 0; i < 60; ++i) {
        // Flown one frame at a time so the limit is checked after every step, not just at the end.
        Fly(alien, Frame, c.move);
        // The heading never leaves the square around the last ground point; the body settles onto it.
        const Vector3 ground = saucer->lastHit.point;
        ASSERT_LE(std::abs(saucer->targetPosition.x - ground.x), 5.0f + 1e-4f) << "frame " << i;
        ASSERT_LE(std::abs(saucer->targetPosition.z - ground.z), 5.0f + 1e-4f) << "frame " << i;
    }
    const Vector3 p = saucer->transform()->position();
    const Vector3 ground = saucer->lastHit.point;
    // The floor ends at 40; probes follow the saucer's travel, so the last hit lies within a frame's flight
    // of the edge, and the saucer rests 5 beyond it.
    if (c.move.x != 0.0f) {
        EXPECT_NEAR(std::abs(ground.x), 39.5f, 0.5f);
        // copysign puts the 5 units on the side the saucer flew to: going west with the last
        // ground at -39.5, it should rest near -44.5.
        EXPECT_NEAR(p.x, ground.x + std::copysign(5.0f, c.move.x), 0.2f);
    }
    if (c.move.z != 0.0f) {
        EXPECT_NEAR(std::abs(ground.z), 39.5f, 0.5f);
        EXPECT_NEAR(p.z, ground.z + std::copysign(5.0f, c.move.z), 0.2f);
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, FlyingSaucerBorderTest,
                         ::testing::Values(BorderCase{"East", {37, 0, 0}, {1, 0, 0}},
                                           BorderCase{"West", {-37, 0, 3}, {-1, 0, 0}},
                                           BorderCase{"North", {2, 0, 37}, {0, 0, 1}},
                                           BorderCase{"SouthEast", {37, 0, -37}, {0.7071f, 0, -0.7071f}}),
                         CaseName<BorderCase>);

TEST_F(FlyingSaucerTest, ASaucerThatNeverFoundGroundStaysAroundTheOrigin) {
    // No floor: the hero stands on a platform that is not "Environment", so the probe never hits.
    Engine::Object::DestroyImmediate(Engine::GameObject::Find("floor"));
    Engine::GameObject* platform = Engine::GameObject::Create("platform");
    platform->SetLayer(Engine::LayerMask::NameToLayer("Dynamic"));
    // Centre at -0.5 with a height of 1 puts the top at 0, level with the feet of the hero placed
    // on it.
    platform->transform()->SetPosition({60.0f, -0.5f, 0.0f});
    platform->AddComponent<Engine::BoxCollider>()->SetSize({6.0f, 1.0f, 6.0f});
    Hero* alien = Alien(1, 1, {60, 0, 0});
    UFO* saucer = SaucerOf(alien);
    ASSERT_TRUE(StartRide(alien));
    // With no move input the saucer still has to come in from x = 60. At 8 units per second, 4 s
    // would cover only 32 units and end at 28, so the pull to the origin is not ordinary flight.
    Fly(alien, 4.0f);
    // With no hit the last ground point keeps its zero value, which makes the origin the centre of
    // the allowed square.
    EXPECT_EQ(saucer->lastHit.point, Vector3::zero);
    const Vector3 p = saucer->transform()->position();
    EXPECT_LE(std::abs(p.x), 5.05f) << "drawn into 5 units of the origin";
    EXPECT_LE(std::abs(p.z), 5.05f);
}

struct CollectionCase {
    const char* name;
    bool disableWhenActive;
};

class FlyingSaucerCollectionTest : public FlyingSaucerTest,
                                   public ::testing::WithParamInterface<CollectionCase> {};

TEST_P(FlyingSaucerCollectionTest, CollectionFollowsThePropertyAndReturnsAtLanding) {
    Hero* alien = Alien(1, 1, {0, 0, 0});
    UFO* saucer = SaucerOf(alien);
    saucer->Props.disableEnergyCollectionWhenActive = GetParam().disableWhenActive;
    ASSERT_TRUE(StartRide(alien));
    for (int i = 0; i < 5; ++i) {
        Fly(alien, Frame);
        // Checked after each of five frames, so the setting must hold throughout the ride and not
        // just at its start.
        EXPECT_EQ(alien->Status()->collectEnergy, !GetParam().disableWhenActive);
    }
    Release(alien);
    Step();
    EXPECT_FALSE(saucer->IsActive());
    // Expected in both cases: landing turns collection on whatever the property says.
    EXPECT_TRUE(alien->Status()->collectEnergy);
}

INSTANTIATE_TEST_SUITE_P(Properties, FlyingSaucerCollectionTest,
                         ::testing::Values(CollectionCase{"PropertyTrue", true},
                                           CollectionCase{"PropertyFalse", false}),
                         CaseName<CollectionCase>);

TEST_F(FlyingSaucerTest, TheRideDrainsPerSecondAndEndsWhenEnergyRunsShort) {
    Hero* alien = Alien(1, 1, {0, 0, 0});
    UFO* saucer = SaucerOf(alien);
    // Exactly the limit, 0.3 * 40 = 12. The comparison is strict, so this is not enough to start.
    Charge(alien, 12.0f);
    Hold(alien);
    Step();
    EXPECT_FALSE(saucer->IsActive()) << "12 is not above ceil(0.3 * 40)";
    Charge(alien, 20.0f);
    Step();
    ASSERT_TRUE(saucer->IsActive());
    EXPECT_NEAR(alien->Status()->Energy(), 20.0f - 40.0f * Frame, 0.05f) << "drained on the first frame";
    // Steps without refilling, unlike Fly. From 20 down to 12 is 8 units, which at 40 per second
    // lasts about 0.2 s.
    EXPECT_TRUE(StepUntil([&] { return !saucer->IsActive(); }, 10));
    EXPECT_LE(alien->Status()->Energy(), 12.0f + 1e-3f);
}

TEST_F(FlyingSaucerTest, AGrabberLosesTheRiderOthersKeepTheirGrip) {
    Hero* alien = Alien(1, 1, {0, 0, 0});
    Hero* grabber = Alien(2, 2, {1, 0, 0});
    Hero* bystander = Alien(3, 2, {-3, 0, 0});
    Hero* other = Alien(4, 1, {-4, 0, 0});
    PhysicsUtility::InteractableObject* riderPart = alien->Body.Breast.controller.Get();
    PhysicsUtility::InteractableObject* otherPart = other->Body.Breast.controller.Get();
    ASSERT_NE(riderPart, nullptr);
    // The rider's body parts carry its transform's instance ID as their group, which ties a
    // grabbed part to its hero.
    ASSERT_EQ(riderPart->groupId, alien->transform()->GetInstanceID());
    // Both hold Lift, so their own grab keeps the target it has.
    grabber->Input().Lift.Set(true);
    bystander->Input().Lift.Set(true);
    grabber->Movement.grabbing->grabTarget = riderPart;
    bystander->Movement.grabbing->grabTarget = otherPart;
    // A step before the ride shows the grip holds by itself, so its loss afterwards comes from the
    // start of the ride.
    Step();
    ASSERT_EQ(grabber->Movement.grabbing->grabTarget.Get(), riderPart);
    ASSERT_TRUE(StartRide(alien));
    EXPECT_EQ(grabber->Movement.grabbing->grabTarget.Get(), nullptr);
    // The bystander is on the grabber's team and holds the rider's teammate: only a grip on the
    // rider itself is broken.
    EXPECT_EQ(bystander->Movement.grabbing->grabTarget.Get(), otherPart);
}

TEST_F(FlyingSaucerTest, LandingWithLiftHeldLeavesIsLiftingUntilTheNextRide) {
    Hero* alien = Alien(1, 1, {0, 0, 0});
    UFO* saucer = SaucerOf(alien);
    std::vector<bool> events;
    // Reads the flag at the moment the event is raised, so the list records the new values in
    // order.
    auto onLifting = [&] { events.push_back(saucer->IsLifting()); };
    saucer->OnLiftingChanged.Add(onLifting);
    alien->Input().Lift.Set(true);
    ASSERT_TRUE(StartRide(alien));
    Fly(alien, 0.2f);
    Release(alien);
    Step();
    ASSERT_FALSE(saucer->IsActive());
    EXPECT_TRUE(saucer->IsLifting());
    alien->Input().Lift.Set(false);
    for (int i = 0; i < 5; ++i) {
        Step();
        EXPECT_TRUE(saucer->IsLifting()) << "only the flight writes it";
    }
    // Lifts the lock left by the landing, so the second ride can start without waiting 2 s.
    saucer->disableUntilTime = 0.0f;
    ASSERT_TRUE(StartRide(alien));
    EXPECT_FALSE(saucer->IsLifting()) << "the next ride's first step";
    // Exactly two events: on in the first ride, off in the second. The landing between them raised
    // none.
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

TEST_F(FlyingSaucerTest, AConnectedHumansSteeringAssistIsOffWhileRiding) {
    PlayerData* record = Player(1, 1, "h_alien", SaucerLevel);
    Engine::GameObject* object = Engine::GameObject::Create("player");
    object->AddComponent<Netcode::NetworkIdentity>();
    auto* input = object->AddComponent<Networking::NetworkInput>();
    auto* player = object->AddComponent<Networking::NetworkPlayer>();
    player->SetPlayerID(record->PlayerID());
    // The record finds its player object only after some steps, and the hero is made after that,
    // so it starts out with a connected player.
    ASSERT_TRUE(StepUntil([&] { return record->GetNetPlayer() == player; }, 10));
    ASSERT_EQ(player->Input(), input);
    Hero* alien = HeroAt(record, {0, 0, 0});
    UFO* saucer = SaucerOf(alien);
    ASSERT_NE(saucer, nullptr);
    // Both settings are needed: true shows that the assist is switched off and restored, false
    // that landing does not simply switch it on.
    for (const bool own : {true, false}) {
        input->enableSteeringAssist = own;
        input->SetSteeringAssist(own);
        // The second pass would otherwise fall within the lock left by the first landing.
        saucer->disableUntilTime = 0.0f;
        ASSERT_TRUE(StartRide(alien));
        EXPECT_FALSE(input->SteeringAssist());
        Release(alien);
        Step();
        EXPECT_EQ(input->SteeringAssist(), own) << "back to the player's own setting";
    }
}

class FlyingSaucerRoleTest : public FlyingSaucerTest, public ::testing::WithParamInterface<RoleCase> {};

/// In every role the rider flies on its input, climbs on Jump, carries its body and lands where it flew.
TEST_P(FlyingSaucerRoleTest, TheRiderFliesClimbsAndLands) {
    const RoleCase& c = GetParam();
    if (c.host) {
        // The role is set before any hero exists, so the rider and its saucer are created under
        // it.
        BecomeHost();
    }
    Hero* alien = c.bot ? BotAt(1, 1, {0, 0, 0}) : Alien(1, 1, {0, 0, 0});
    UFO* saucer = SaucerOf(alien);
    ASSERT_NE(saucer, nullptr);
    EXPECT_EQ(saucer->EnergyConsumerKinds(),
              EnergyConsumerKind::PerSecond | EnergyConsumerKind::OverrideBody);
    ASSERT_TRUE(StartRide(alien));
    // Taken once the ride has begun, so the jump from the parking point is not counted as flight.
    const Vector3 start = saucer->transform()->position();
    Fly(alien, 1.0f, {0, 0, 1});
    alien->Input().Jump.Set(true);
    Fly(alien, 0.5f, {0, 0, 1});
    alien->Input().Jump.Set(false);
    const Vector3 flown = saucer->transform()->position();
    // 8 m/s for 1.5 s, give or take the ease of the body onto its heading at this frame rate.
    EXPECT_GT(flown.z - start.z, 8.0f);
    // The ideal distance is 8 * 1.5 = 12, well inside the bounds of 8 and 20.
    EXPECT_LT(flown.z - start.z, 20.0f);
    // Half a second at the climb speed of 5 gives about 2.5, so 1 leaves room for the ease.
    EXPECT_GT(flown.y - start.y, 1.0f) << "Jump climbs";
    EXPECT_NEAR(std::abs(flown.x - start.x), 0.0f, 0.3f);
    EXPECT_NEAR((Pelvis(alien) - (flown + Vector3{0, -0.4f, 0})).Magnitude(), 0.0f, 1e-3f);
    Release(alien);
    Step();
    EXPECT_FALSE(saucer->IsActive());
    EXPECT_TRUE(PhysicsOn(alien));
    EXPECT_NEAR(Pelvis(alien).z, flown.z, 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Roles, FlyingSaucerRoleTest, ::testing::ValuesIn(Testing::AllRoles()),
                         CaseName<RoleCase>);

TEST_F(FlyingSaucerTest, TheRidersClientGetsOneFullPoseAtEachStartAndStop) {
    Connect(a);
    Hero* alien = Alien(1, 1, {0, 0, 0});
    UFO* saucer = SaucerOf(alien);
    ASSERT_NE(saucer, nullptr);
    // Messages carry only the low 16 bits of the identifier, so it is cut to the same width for
    // comparison.
    const std::uint16_t id = static_cast<std::uint16_t>(saucer->netTrans->Id() & 0xFFFF);
    int full = 0;
    using Message = Networking::SerializerMessage<Networking::NetworkTransform>;
    a.RegisterHandler<Message>([&](Netcode::NetworkConnection&, Message& message) {
        // The size is tested first because the three bytes read after it may not exist in a
        // shorter message. The identifier has its low byte first: 0x34, 0x12 reads as 0x1234.
        if (message.payload.size() >= 3 && (message.payload[0] | (message.payload[1] << 8)) == id &&
            message.payload[2] == static_cast<std::uint8_t>(Networking::MessageEvent::ReceiveInitial)) {
            ++full;
        }
    });
    for (int i = 0; i < 10; ++i) {
        Step();
    }
    // Full poses sent while the saucer was being set up have arrived by now and are dropped from
    // the count.
    full = 0;
    ASSERT_TRUE(StartRide(alien));
    Fly(alien, 0.3f, {1, 0, 0});
    // The flight in between must add none, so this also shows that ordinary movement does not send
    // full poses.
    EXPECT_EQ(full, 1) << "one at the start";
    Release(alien);
    // A few steps give the message sent at landing time to reach the client; a second full pose in
    // that time would fail the count too.
    for (int i = 0; i < 6; ++i) {
        Step();
    }
    EXPECT_EQ(full, 2) << "one at the stop";
}

} // namespace
} // namespace Vorn::Gameplay::Super

// The roller: the strip it paints (only when moved far enough, with ink above the cost, while the match
// and the weapon are Active, paid by the area painted), the lunge's reach, and the lunge's damage (none
// for teammates or the own body, the attack value times the multiplier for opponents, once per group
// within half a second, a victim's lock extended and never shortened).

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "hero/AimDriver.h"
#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "match/ModeManagerBase.h"
#include "netcode/NetworkIdentity.h"
#include "paint/grid/PaintGrid.h"
#include "paint/grid/PaintGridManager.h"
#include "paint/grid/tests/TestGrids.h"
#include "paint/kinds/RollerInteractableObject.h"
#include "paint/kinds/RollerWheelSfxUsingVelocity.h"
#include "paint/kinds/WeaponRollerAttackCollider.h"
#include "paint/kinds/WeaponRollerPainter.h"
#include "paint/kinds/WeaponRollerPhysics.h"
#include "paint/kinds/WeaponRollerRenderer.h"
#include "paint/kinds/WeaponRollerSetUpAligner.h"
#include "paint/kinds/tests/KindsWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Weapons {
namespace {

using Engine::Vector3;

// Adds nothing to the base: the tests need a mode only to carry the match status.
class RollerModeOnly : public ModeManagerBase {
    ENGINE_TYPE("Tests.RollerModeOnly")
};

// Builds a roller under the weapon template, with painter, attack collider and physics on one
// object, plus a paint floor and a mode. The template pointers are for wiring and changes before a
// weapon is made; painter, attack and physics stay null until Roller() points them at a hero's own
// weapon.
class RollerTest : public Testing::KindsWorld {
protected:
    void SetUp() override {
        KindsWorld::SetUp();
        Engine::GameObject* rollerObject =
            Engine::GameObject::CreateTemplate("roller", weaponTemplate->transform());
        auto* body = rollerObject->AddComponent<Engine::Rigidbody>();
        body->SetUseGravity(false);
        // Kinematic and without gravity, so the roller does not fall or get pushed away while a
        // test measures distances from it.
        body->SetIsKinematic(true);
        rollerObject->AddComponent<Engine::SphereCollider>();
        painterTemplate = rollerObject->AddComponent<WeaponRollerPainter>();
        attackTemplate = rollerObject->AddComponent<WeaponRollerAttackCollider>();
        // Attack collider and physics both read their settings from the painter, so these links
        // must be in place on the template before a weapon is taken from it.
        attackTemplate->settings = painterTemplate;
        attackTemplate->io = rollerObject->AddComponent<RollerInteractableObject>();
        physicsTemplate = rollerObject->AddComponent<WeaponRollerPhysics>();
        physicsTemplate->settings = painterTemplate;
        physicsTemplate->attackCollider = attackTemplate;
        physicsTemplate->rigid = body;
        physicsTemplate->trans = rollerObject->transform();
        // A floor of points every 0.5 m far from the heroes, around (50, 0, 50).
        std::vector<Vector3> points;
        // Gives 9 by 25 points, x from 48 to 52 and z from 48 to 60. The strips start at z = 49
        // and move at most 1 m, so they stay on the floor.
        for (int x = 0; x <= 8; ++x) {
            for (int z = 0; z <= 24; ++z) {
                points.push_back(
                    {48.0f + 0.5f * static_cast<float>(x), 0.0f, 48.0f + 0.5f * static_cast<float>(z)});
            }
        }
        grid = Gameplay::Testing::GridOf(1, points);
        Engine::GameObject::Create("paint")->AddComponent<Painting::PaintGridManager>();
        Engine::GameObject* modeObject = Engine::GameObject::Create("mode");
        modeObject->AddComponent<Netcode::NetworkIdentity>();
        mode = modeObject->AddComponent<RollerModeOnly>();
        // Disabled because only its status is wanted, which the tests set by hand.
        mode->SetEnabled(false);
        mode->SetMatchStatus(MatchStatus::Active);
    }
    // Repoints the three members at this hero's weapon, so after a second call they no longer
    // refer to the first hero's.
    PaintWeapon* Roller(Character::Hero* hero) {
        PaintWeapon* weapon = ReadyWeapon(hero);
        painter = weapon->GetController<WeaponRollerPainter>();
        attack = weapon->GetController<WeaponRollerAttackCollider>();
        physics = weapon->GetController<WeaponRollerPhysics>();
        return weapon;
    }
    // Counts grid points, not area; the painting test multiplies by the area of a point to get
    // what the ink should have paid for.
    int Owned(std::uint8_t team) const {
        int count = 0;
        for (const std::uint8_t value : grid->teamValues) {
            count += value == team ? 1 : 0;
        }
        return count;
    }
    /// Puts the painter at `at` and lets it try once, its time gate open.
    void PaintAt(const Vector3& at) {
        painter->transform()->SetPosition(at);
        // A time before zero has passed whatever the clock reads. The tests try several times
        // without stepping, so a delay left by an earlier paint could otherwise hold this one
        // back.
        painter->delayPaintUntil = -1.0f;
        painter->TryPaint();
    }

    WeaponRollerPainter* painterTemplate = nullptr;
    WeaponRollerAttackCollider* attackTemplate = nullptr;
    WeaponRollerPhysics* physicsTemplate = nullptr;
    WeaponRollerPainter* painter = nullptr;
    WeaponRollerAttackCollider* attack = nullptr;
    WeaponRollerPhysics* physics = nullptr;
    Painting::PaintGrid* grid = nullptr;
    RollerModeOnly* mode = nullptr;
};

// Distance is measured from the last paint, not from the last try. A move of 0.1 m paints nothing,
// but another 0.05 m makes 0.15 m in all and does paint, so a refused try must leave the
// remembered position alone. Ink has to be above the cost: 2.0 paints nothing, 2.5 does.
TEST_F(RollerTest, TheRollerPaintsItsStripOnlyWhenMovedFarEnoughAndPaysByArea) {
    struct Case {
        const char* name;
        std::vector<float> moves; ///< z steps from the first paint
        float ink;
        MatchStatus status;
        std::uint16_t state;
        /// Paints after the first position, besides the first itself.
        bool first, later;
    };
    const Case cases[] = {
        {"standing still", {0.0f, 0.0f}, 100.0f, MatchStatus::Active, Weapon::Active, true, false},
        {"0.1 m at a time", {0.1f}, 100.0f, MatchStatus::Active, Weapon::Active, true, false},
        {"0.1 then 0.05: past the interval in all",
         {0.1f, 0.05f},
         100.0f,
         MatchStatus::Active,
         Weapon::Active,
         true,
         true},
        {"ink equal to the cost", {1.0f}, 2.0f, MatchStatus::Active, Weapon::Active, false, false},
        {"ink just above the cost", {}, 2.5f, MatchStatus::Active, Weapon::Active, true, false},
        {"before the start", {1.0f}, 100.0f, MatchStatus::Preparation, Weapon::Active, false, false},
        {"after the finish", {1.0f}, 100.0f, MatchStatus::Finished, Weapon::Active, false, false},
        {"swimming", {1.0f}, 100.0f, MatchStatus::Active, PaintWeapon::Swim, false, false},
        {"idle", {1.0f}, 100.0f, MatchStatus::Active, Weapon::Idle, false, false},
    };
    PaintWeapon* weapon = Roller(Fighter(1, 1, {0.0f, 0.0f, 0.0f}));
    const float cost = painter->Settings().paint.inkConsumptionPerSqMeter;
    // The ink rows are built around this figure, with 2.0 at the cost and 2.5 just above it.
    // Should the default change, the test stops here instead of failing in a misleading row.
    ASSERT_FLOAT_EQ(cost, 2.0f);
    const float pointArea = grid->Data.spacing * grid->Data.spacing;
    const float x = 48.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the floor, so that the counts below belong to this row alone.
        std::fill(grid->teamValues.begin(), grid->teamValues.end(), std::uint8_t{0});
        mode->SetMatchStatus(c.status);
        weapon->SetState(c.state);
        weapon->SetInk(c.ink);
        Vector3 at{x, 0.0f, 49.0f};
        // An infinitely distant last paint makes the first try count as moved far enough. Without
        // it a row would start from where the row before last painted, which may be this very
        // spot, and the first paint would be refused for standing still.
        painter->prevPaintPosition = Vector3::positiveInfinity;
        PaintAt(at);
        const int afterFirst = Owned(1);
        EXPECT_EQ(afterFirst > 0, c.first);
        // The expected ink stops at zero, since a strip may cost more than is left. At a spacing
        // of 0.5 m a point covers 0.25 square metres and costs 0.5 ink, so 2.5 ink would pay for
        // five points and a larger strip would empty the weapon. A refused paint costs nothing.
        EXPECT_NEAR(weapon->Ink(), std::max(0.0f, c.ink - cost * pointArea * static_cast<float>(afterFirst)),
                    1e-3f)
            << "the ink pays the area painted";
        for (const float move : c.moves) {
            at.z += move;
            PaintAt(at);
        }
        // Repainting the team's own points leaves the count unchanged, so only a strip that
        // reaches new points counts as a later paint.
        EXPECT_EQ(Owned(1) > afterFirst, c.later);
    }
    mode->SetMatchStatus(MatchStatus::Active);
}

// The row names give the squared distances: the limit lies between 2.89, which lunges, and 3.24,
// which does not. The last three rows keep the target at 1 m and take away one condition each: the
// Hit input, the target or the Active state.
TEST_F(RollerTest, ALungeStartsOnlyAtATargetWithinReachOfTheRoller) {
    struct Case {
        const char* name;
        float distance;
        bool hit, target;
        std::uint16_t state;
        bool lunges;
    };
    const Case cases[] = {
        {"1 m", 1.0f, true, true, Weapon::Active, true},
        {"1.7 m (2.89)", 1.7f, true, true, Weapon::Active, true},
        {"1.8 m (3.24)", 1.8f, true, true, Weapon::Active, false},
        {"Hit not held", 1.0f, false, true, Weapon::Active, false},
        {"no target", 1.0f, true, false, Weapon::Active, false},
        {"idle weapon", 1.0f, true, true, Weapon::Idle, false},
    };
    Character::Hero* hero = Fighter(1, 1, {0.0f, 0.0f, 0.0f});
    PaintWeapon* weapon = Roller(hero);
    ASSERT_NE(hero->Targeting.Get(), nullptr);
    // Serves as the target. It is made 30 m up and then moved to each tested place by its
    // transform.
    Engine::Rigidbody* mark = Probe(nullptr, {0.0f, 30.0f, 0.0f});
    auto* target = mark->GetComponent<PhysicsUtility::InteractableObject>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        weapon->SetState(c.state);
        physics->nextHitTime = 0.0f;
        attack->SetIsActive(false);
        const Vector3 roller = physics->rigid->position();
        // Three directions, one of them slanting upwards, show that the reach is the straight
        // distance in space and not one along the ground or along a single axis.
        for (const Vector3 side :
             {Vector3(1, 0, 0), Vector3(0, 0, -1), Vector3::Normalize(Vector3(1, 1, 1))}) {
            // A lunge moves this time into the future, which would forbid the next one. No time
            // passes between the directions, so it has to be reset for each of them.
            physics->nextHitTime = 0.0f;
            mark->transform()->SetPosition(roller + side * c.distance);
            hero->Targeting->SetTarget(c.target ? target : nullptr);
            hero->Input().Hit.Set(c.hit);
            // Called directly and without a step, so the clock stands still. The next hit time was
            // just set to 0, and finding it later than now proves that this very call began a
            // lunge.
            physics->OnFixedUpdate();
            EXPECT_EQ(physics->nextHitTime > Engine::Time::time(), c.lunges);
            EXPECT_EQ(attack->IsActive(), c.lunges) << "the attack colliders are on for the lunge";
        }
    }
    hero->Input().Hit.Set(false);
}

// Feeds the attack collider its trigger contacts by hand. Two parts of one hero belong to the same
// group, so breast and head together cost the opponent a single hit of three times the attack
// value.
TEST_F(RollerTest, TheLungeHurtsOpponentsOncePerGroupAndSparesTeammates) {
    Character::Hero* attacker = Fighter(1, 1, {0.0f, 0.0f, 0.0f});
    Character::Hero* mate = Fighter(2, 1, {4.0f, 0.0f, 0.0f});
    Character::Hero* opponent = Fighter(3, 2, {8.0f, 0.0f, 0.0f});
    // Called for what it sets: the test works through the attack member and has no use for the
    // weapon itself.
    PaintWeapon* weapon = Roller(attacker);
    (void)weapon;
    Testing::DamageLog mateHits;
    Testing::DamageLog opponentHits;
    Testing::DamageLog ownHits;
    mateHits.Watch(mate);
    opponentHits.Watch(opponent);
    ownHits.Watch(attacker);
    const Engine::Transform& from = *attack->transform();
    attack->OnAttackTriggerEnter(from, *mate->Body.Breast.coll);
    attack->OnAttackTriggerEnter(from, *attacker->Body.Breast.coll);
    EXPECT_TRUE(mateHits.hits.empty()) << "a teammate takes nothing";
    EXPECT_TRUE(ownHits.hits.empty()) << "nor the own body";
    // Needed for the comparison below, since the lock must end at the later of its old end and the
    // new one.
    const float lockBefore = opponent->Movement.disableUntil;
    attack->OnAttackTriggerEnter(from, *opponent->Body.Breast.coll);
    attack->OnAttackTriggerEnter(from, *opponent->Body.Head.coll);
    ASSERT_EQ(opponentHits.hits.size(), 1u) << "two colliders within half a second hit once";
    EXPECT_EQ(opponentHits.hits[0].damageType, Character::DamageType::PaintMelee);
    EXPECT_FLOAT_EQ(opponentHits.hits[0].value, Attack * 3.0f);
    EXPECT_EQ(opponentHits.hits[0].aggressor.Get(), attacker);
    // The hit also names the roller's own interactable, the one tied to the attack collider in
    // SetUp.
    EXPECT_EQ(opponentHits.hits[0].aggressorInteractable.Get(), attack->io.Get());
    EXPECT_FLOAT_EQ(opponent->Movement.disableUntil,
                    std::max(lockBefore, Engine::Time::time() + WeaponRollerAttackCollider::VictimLock));
    // Puts a lock in place that is to outlast the next hit. The 0.6 s of steps pass the half
    // second for the group and leave about 5 - 0.6 = 4.4 s of it, so the last check fails if the
    // hit replaces the lock with one ending less than 4 s from now.
    opponent->Movement.disableUntil = Engine::Time::time() + 5.0f;
    StepFor(0.6f, Frame);
    attack->OnAttackTriggerEnter(from, *opponent->Body.Pelvis.coll);
    EXPECT_EQ(opponentHits.hits.size(), 2u) << "after half a second the group is hit again";
    EXPECT_GT(opponent->Movement.disableUntil, Engine::Time::time() + 4.0f) << "a longer lock stays";
}

// The roller hangs on the hero's hands by two joints. The knock-out and the detaching free them,
// and recovery must join them again only after 0.2 s, and only if the hero is still up by then.
TEST_F(RollerTest, ARecoveredHeroTakesTheRollerBackAFifthOfASecondLater) {
    struct Case {
        const char* name;
        /// Whether the hero is knocked out again 0.1 s after its revival.
        bool downAgain;
        bool rejoined;
    };
    const Case cases[] = {{"stays up", false, true}, {"down again within the delay", true, false}};
    // Added to the template before the first call of Roller(), so that each hero's weapon comes
    // with it.
    auto* hands = painterTemplate->gameObject()->AddComponent<WeaponRollerSetUpAligner>();
    hands->rigid = physicsTemplate->rigid;
    std::uint8_t controller = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Character::Hero* hero = Fighter(controller, controller, {4.0f * controller, 0.0f, 0.0f});
        ++controller;
        PaintWeapon* weapon = Roller(hero);
        auto* joined = weapon->GetController<WeaponRollerSetUpAligner>();
        ASSERT_NE(joined, nullptr);
        ASSERT_NE(joined->leftJoint, nullptr);
        // Checks that the joint holds the hand to begin with; otherwise finding it free later
        // would prove nothing.
        EXPECT_EQ(joined->leftJoint->connectedBody(), hero->Body.LeftHand.rigid.Get());
        hero->Status()->KnockOut(Character::DamageInfo(nullptr, Character::DamageType::KnockOutCollider,
                                                       Character::DamageFlags::None, 0.0f));
        joined->DetachJoint();
        hero->Status()->SetHealthState(Character::HealthState::Healthy);
        // Five steps of 0.02 s make 0.1 s, half of the delay, so the joint must still be free.
        StepFor(0.1f, 0.02f);
        EXPECT_EQ(joined->leftJoint->connectedBody(), nullptr) << "not before 0.2 s";
        if (c.downAgain) {
            hero->Status()->SetHealthState(Character::HealthState::Unconscious);
        }
        // Brings the time since recovery to about 0.3 s, well past the delay. In the second row
        // the hero went down at 0.1 s, so the pending rejoin must come to nothing.
        StepFor(0.2f, 0.02f);
        EXPECT_EQ(joined->leftJoint->connectedBody() == hero->Body.LeftHand.rigid.Get(), c.rejoined);
        EXPECT_EQ(joined->rightJoint->connectedBody() == hero->Body.RightHand.rigid.Get(), c.rejoined);
    }
}

using RollerLooksTest = Testing::KindsWorld;

TEST_F(RollerLooksTest, TheWheelTurnsByTheDistanceRolled) {
    struct Case {
        const char* name;
        Vector3 move;
        float degrees;
    };
    const float radius = 0.5f;
    const float quarter = 2.0f * Engine::Mathf::PI * radius * 0.25f;
    const Case cases[] = {
        {"a quarter turn forward", {0.0f, 0.0f, quarter}, 90.0f},
        {"a quarter turn upward", {0.0f, quarter, 0.0f}, 90.0f},
        {"sideways", {quarter, 0.0f, 0.0f}, 0.0f},
        {"less than the smallest step", {0.0f, 0.0f, 0.003f}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* frame = Engine::GameObject::Create("frame");
        // The wheel is a child of the moved frame. It is carried along while its local rotation
        // holds nothing but its own spin.
        Engine::GameObject* wheel = Engine::GameObject::Create("wheel", frame->transform());
        auto* spin = wheel->AddComponent<RollerWheelRotateUsingVelocity>();
        spin->wheelRadius = radius;
        // Lets the wheel run once at rest, so that the move that follows is measured from its
        // starting place.
        Step();
        frame->transform()->SetPosition(frame->transform()->position() + c.move);
        Step();
        // The angle between two rotations has no sign, so this checks how far the wheel turned and
        // not which way.
        EXPECT_NEAR(
            Engine::Quaternion::Angle(wheel->transform()->localRotation(), Engine::Quaternion::identity),
            c.degrees, 0.05f);
        Engine::Object::DestroyImmediate(frame);
    }
}

// The template's audio source is given no clip. Its copy must report that once and then drop both
// the sound component and the audio source, while the object itself stays.
TEST_F(RollerLooksTest, ARollingSoundWithoutAClipIsLoggedAndGoes) {
    Engine::GameObject* original = Engine::GameObject::CreateTemplate("wheel sound");
    auto* source = original->AddComponent<Engine::AudioSource>();
    original->AddComponent<RollerWheelSfxUsingVelocity>()->sfx = source;
    // Opened before the copy is made, so that an error logged during the copying is caught as
    // well.
    Engine::Testing::LogCapture log;
    Engine::GameObject* copy = Engine::Instantiate(original);
    // The components are looked up only after a step, which gives the copy time to start and the
    // removal time to take effect.
    Step();
    // Compares the whole list, so a second error or a repeat of the same one fails too.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"RollerWheelSfxUsingVelocity.sfx.clip is not set"});
    EXPECT_EQ(copy->GetComponent<RollerWheelSfxUsingVelocity>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Engine::AudioSource>(), nullptr);
}

} // namespace
} // namespace Vorn::Gameplay::Weapons

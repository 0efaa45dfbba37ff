// The heal tower: when a use places a tower and what it costs, the tower's reuse, who it heals and by how
// much, who can hurt it, its wire bytes and health rounding, in each role of the authority.

#include "engine/core/Testing.h"
#include "hero/DamageInfo.h"
#include "hero/GrabAction.h"
#include "hero/PunchAction.h"
#include "netcode/NetworkWriter.h"
#include "supers/spawning/HealTower.h"
#include "supers/spawning/HealTowerController.h"
#include "supers/spawning/HealTowerDamageListener.h"
#include "supers/spawning/HealTowerProperties.h"
#include "supers/tests/SuperWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

using Character::Hero;
using Engine::Vector3;
using Bytes = std::vector<std::uint8_t>;
using Testing::CaseName;
using Testing::RoleCase;

// Checks the rules of the tower as the authority runs them, from the press to the healing and the
// blows. A press asks the Super for a tower; the Super checks its limit and the space around the
// hero, then reuses an idle tower or adds one, which ticks on its own as frames are stepped.
// Folded towers stay in the static list, so the tests keep the number of towers apart from the
// number standing. Tuning is changed on the Super before the use, since the tower takes it from
// its owner when it goes up.
class HealTowerTest : public Testing::SuperWorld {
protected:
    // The switch is static and the pose test changes it, so it is put back before the next test.
    void TearDown() override {
        Character::Superpower::IsHeadless = false;
        SuperWorld::TearDown();
    }

    // The bot flag goes on the record before the hero is made, so the hero starts as a bot and
    // does not become one later.
    Hero* Turtle(std::uint8_t controller, std::uint8_t team, const Vector3& feet, bool bot = false) {
        PlayerData* record = Player(controller, team, "h_turtle");
        if (bot) {
            record->GetComponent<Gameplay::Testing::FixedBackend>()->bot = true;
        }
        Hero* hero = HeroAt(record, feet);
        EXPECT_NE(TowerSuperOf(hero), nullptr);
        return hero;
    }
    static HealTower* TowerSuperOf(const Hero* hero) { return dynamic_cast<HealTower*>(SuperOf(hero)); }
    static Networking::NetworkCharacter* CharacterOf(const Hero* hero) { return hero->Character(); }
    static PlayerData* RecordOf(const Hero* hero) {
        return dynamic_cast<PlayerData*>(hero->Character()->Data());
    }
    // A copy of the list, including folded towers that wait to be used again.
    static std::vector<HealTowerController*> Towers() { return HealTowerController::Spawned; }
    // Counts active towers only. A folded tower is still in the list, so the list's size cannot
    // tell whether one is up.
    static int Standing() {
        int count = 0;
        for (const HealTowerController* tower : HealTowerController::Spawned) {
            count += tower->IsActive() ? 1 : 0;
        }
        return count;
    }
    /// A use with a full bar; true when a tower went up.
    bool Use(Hero* hero) {
        // Compares standing towers, not the list, so putting an idle tower to use again counts as
        // success although the list does not grow.
        const int before = Standing();
        Charge(hero);
        PressSuper(hero);
        Step();
        return Standing() > before;
    }
    void StepFor(float seconds) {
        // The margin keeps accumulated rounding from adding a frame when the time is a whole
        // number of frames.
        for (float t = 0.0f; t < seconds - 1e-4f; t += Frame) {
            Step();
        }
    }
    // The given point is the middle of the wall's foot, not of its box: at height 0 and 3 metres
    // tall, the box is centred at 1.5 and spans 0 to 3.
    static Engine::GameObject* Wall(const Vector3& centre, const Vector3& size, const char* layer) {
        Engine::GameObject* wall = Engine::GameObject::Create(std::string("wall_") + layer);
        wall->SetLayer(Engine::LayerMask::NameToLayer(layer));
        wall->transform()->SetPosition(centre + Vector3(0.0f, size.y * 0.5f, 0.0f));
        wall->AddComponent<Engine::BoxCollider>()->SetSize(size);
        return wall;
    }
};

TEST_F(HealTowerTest, ASecondUseWhileOneStandsIsRefusedFreeAndAFoldedTowerIsReused) {
    Hero* turtle = Turtle(1, 1, {0, 0, 0});
    ASSERT_TRUE(Use(turtle));
    ASSERT_EQ(Towers().size(), 1u);
    HealTowerController* first = Towers().front();
    // A full bar of 100 less the cost of 40 leaves 60. The tolerance leaves room for what the bar
    // regains in the frame after the press.
    EXPECT_NEAR(Energy(turtle), 60.0f, 0.5f);
    // The tower knows its owner by network id, not by pointer, which is what the test for a
    // missing owner relies on.
    EXPECT_EQ(first->PlayerNetId(), RecordOf(turtle)->netId());

    StepFor(0.2f);
    EXPECT_FALSE(Use(turtle));
    EXPECT_NEAR(Energy(turtle), 100.0f, 0.01f) << "a refused use costs nothing";

    // Running out of health folds the tower but does not destroy it, so the next use finds it
    // idle.
    first->SetHealth(0.0f);
    Step();
    ASSERT_FALSE(first->IsActive());
    ASSERT_TRUE(Use(turtle));
    ASSERT_EQ(Towers().size(), 1u) << "the idle tower is reused";
    EXPECT_EQ(Towers().front(), first);
    EXPECT_TRUE(first->IsActive());
    // Health is refilled on reuse. It is not compared with exactly 100 because decay has already
    // run for a frame.
    EXPECT_GT(first->Health(), 95.0f);
}

TEST_F(HealTowerTest, ATowerWithoutItsOwnerKeepsItsDefaultsAndSaysSoOnce) {
    Hero* turtle = Turtle(1, 1, {0, 0, 0});
    // Changed on the Super, so finding 2 on the tower shows that the value travelled from owner to
    // tower when it went up.
    TowerSuperOf(turtle)->Props.maxRadius = 2.0f;
    ASSERT_TRUE(Use(turtle));
    HealTowerController* tower = Towers().front();
    EXPECT_FLOAT_EQ(tower->Props.maxRadius, 2.0f) << "the owner's tuning";
    tower->SetHealth(0.0f);
    Step();

    // No object has this id, so the tower cannot find its owner. The tuning is reset too, or the 2
    // from the first use would hide whether defaults are kept.
    tower->SetPlayerNetId(9999);
    tower->Props = HealTowerProperties{};
    Engine::Testing::LogCapture log;
    // Placed twice with the owner missing both times, yet the log may hold one error. Without that
    // limit, a reused tower would repeat it at each placement.
    for (int i = 0; i < 2; ++i) {
        tower->Begin({3, 0, 3}, Engine::Quaternion::identity);
    }
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
    EXPECT_FLOAT_EQ(tower->Props.maxRadius, HealTowerProperties{}.maxRadius);
    EXPECT_TRUE(tower->IsActive());
}

// Each row refuses for a single reason: the limit is zero, walls leave no room, or the ground
// beside the hero is too far down.
struct RefusalCase {
    std::string name;
    float maxTowerCount;
    Vector3 feet;
    /// Half the inner width of a walled pocket round the feet; 0 for none.
    float pocket;
    /// The height of a 0.8 m pillar the hero stands on; 0 for none.
    float ledge;
};

class HealTowerRefusal : public HealTowerTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(HealTowerRefusal, NoTowerAndNoCost) {
    const RefusalCase& c = GetParam();
    Vector3 feet = c.feet;
    if (c.ledge > 0.0f) {
        // Every candidate lies over more than 2 m of air.
        Wall(feet, {0.8f, c.ledge, 0.8f}, "Environment");
        // The pillar is built first and the feet raised to its top, so the hero starts standing on
        // it and does not fall.
        feet.y += c.ledge;
    }
    Hero* turtle = Turtle(1, 1, feet);
    if (c.pocket > 0.0f) {
        // The walls are 0.6 thick, so their centres sit 0.3 beyond the wanted gap. For a pocket of
        // 0.9 the centre is at 1.2 and the inner face at 0.9.
        const float d = c.pocket + 0.3f;
        for (const Vector3& side :
             {Vector3{d, 0, 0}, Vector3{-d, 0, 0}, Vector3{0, 0, d}, Vector3{0, 0, -d}}) {
            // Walls to the left and right are thin along x and long along z, the other two the
            // reverse. At 3 metres long they overlap at the corners and leave no gap.
            const bool alongX = side.x != 0.0f;
            Wall(feet + side, alongX ? Vector3{0.6f, 3.0f, 3.0f} : Vector3{3.0f, 3.0f, 0.6f}, "Environment");
        }
        StepFor(0.2f);
    }
    // Set after the hero has started, since the start could otherwise replace it with the
    // catalogue's tuning.
    TowerSuperOf(turtle)->Props.maxTowerCount = c.maxTowerCount;
    EXPECT_FALSE(Use(turtle));
    // The list itself must be empty: a refused use may not leave even an idle tower behind.
    EXPECT_TRUE(Towers().empty());
    EXPECT_NEAR(Energy(turtle), 100.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(, HealTowerRefusal,
                         ::testing::Values(RefusalCase{"NoTowersAllowed", 0.0f, {0, 0, 0}, 0.0f, 0.0f},
                                           RefusalCase{"WallPocket", 1.0f, {0, 0, 0}, 0.9f, 0.0f},
                                           RefusalCase{"WideWallPocket", 1.0f, {6, 0, -4}, 1.1f, 0.0f},
                                           RefusalCase{"TightWallPocket", 1.0f, {-5, 0, 5}, 0.7f, 0.0f},
                                           RefusalCase{"Ledge", 1.0f, {10, 0, 0}, 0.0f, 4.0f},
                                           RefusalCase{"LowLedge", 1.0f, {-10, 0, -6}, 0.0f, 3.0f}),
                         CaseName<RefusalCase>);

TEST_F(HealTowerTest, ATeammateAwayAndAboveIsHealedFivePercentEveryHalfSecondNeverAboveItsHitpoints) {
    Hero* turtle = Turtle(1, 1, {0, 0, 0});
    // The teammate stands on a block 3 m high, its pelvis just inside 4.5 m of the tower horizontally.
    ASSERT_TRUE(Use(turtle));
    HealTowerController* tower = Towers().front();
    // The tower goes up first because its exact place is known only then, and the teammate has to
    // stand at a set distance from it.
    const Vector3 base = tower->transform()->position();
    Wall({base.x + 4.4f, 0, base.z}, {1.0f, 3.0f, 1.0f}, "Environment");
    Hero* mate = HeroAt(2, 1, "h_alien", {base.x + 4.4f, 3.0f, base.z});
    Hero* enemy = HeroAt(3, 2, "h_alien", {base.x - 1.0f, 0.0f, base.z});
    StepFor(0.1f);
    const auto pelvis = mate->Body.Pelvis.trans->position();
    const float horizontal = std::hypot(pelvis.x - base.x, pelvis.z - base.z);
    // The two lower bounds give the test its meaning. At 4.2 metres across and 2.5 up, the
    // straight distance is already about 4.9, beyond the radius of 4.5, so the teammate is healed
    // only if height is ignored.
    ASSERT_LE(horizontal, 4.5f);
    ASSERT_GT(horizontal, 4.2f);
    ASSERT_GT(pelvis.y - base.y, 2.5f);

    const float hitpoints = RecordOf(mate)->Hitpoints();
    // Half health leaves room for several heals, so the upper limit does not blur the sum.
    CharacterOf(mate)->SetHealth(hitpoints * 0.5f);
    CharacterOf(enemy)->SetHealth(100.0f);
    const int runs = tower->HealRuns();
    const float start = CharacterOf(mate)->Health();
    StepFor(1.0f);
    // One second holds two half-second ticks, or three when the first falls right at the start.
    // The gain is then compared with the counted ticks, so the exact timing does not matter.
    const int heals = tower->HealRuns() - runs;
    EXPECT_GE(heals, 2);
    EXPECT_LE(heals, 3);
    EXPECT_NEAR(CharacterOf(mate)->Health() - start, heals * 0.05f * hitpoints, 0.5f);
    EXPECT_FLOAT_EQ(CharacterOf(enemy)->Health(), 100.0f) << "enemies are not healed";

    // One point below the maximum, a heal of five percent would overshoot; the health must stop
    // exactly at the maximum. The 0.6 seconds contain at least one tick.
    CharacterOf(mate)->SetHealth(hitpoints - 1.0f);
    StepFor(0.6f);
    EXPECT_FLOAT_EQ(CharacterOf(mate)->Health(), hitpoints);
}

TEST_F(HealTowerTest, OnlyEnemiesHurtTheTowerByTheirAttackValue) {
    Hero* turtle = Turtle(1, 1, {0, 0, 0});
    Hero* mate = HeroAt(2, 1, "h_alien", {-3, 0, 0});
    Hero* enemy = HeroAt(3, 2, "h_alien", {-3, 0, 3});
    ASSERT_TRUE(Use(turtle));
    HealTowerController* tower = Towers().front();
    auto* listener = tower->GetComponent<HealTowerDamageListener>();
    ASSERT_NE(listener, nullptr);
    // All three get the same attack value, so the team is the only thing that can make their blows
    // differ.
    RecordOf(enemy)->AttackValue = 25.0f;
    RecordOf(mate)->AttackValue = 25.0f;
    RecordOf(turtle)->AttackValue = 25.0f;
    // The owner counts as a friend too and cannot hurt its own tower. No frame passes between the
    // two readings, so decay cannot change the health.
    for (Hero* friendly : {turtle, mate}) {
        const float before = tower->Health();
        listener->ReceiveDamage(Character::DamageInfo(friendly, Character::DamageType::LeftPunch,
                                                      Character::DamageFlags::None, 500.0f));
        EXPECT_FLOAT_EQ(tower->Health(), before);
    }
    const float before = tower->Health();
    // The blow carries 500, which would fold the tower outright, but 25 is lost: the tower uses
    // the aggressor's attack value and ignores the amount in the blow.
    listener->ReceiveDamage(
        Character::DamageInfo(enemy, Character::DamageType::LeftPunch, Character::DamageFlags::None, 500.0f));
    EXPECT_NEAR(tower->Health(), before - 25.0f, 0.001f);
    // These blows carry an amount of 1 and still take 25 each. Together with the first they take
    // 100, and the tower began at no more than that.
    for (int hit = 0; hit < 3; ++hit) {
        listener->ReceiveDamage(Character::DamageInfo(enemy, Character::DamageType::LeftPunch,
                                                      Character::DamageFlags::None, 1.0f));
    }
    EXPECT_FALSE(tower->IsActive()) << "four blows of 25 fold it";
    EXPECT_FALSE(tower->GetComponent<Engine::BoxCollider>()->enabled()) << "an idle tower cannot be hit";
}

TEST_F(HealTowerTest, FullStateAndHealthRounding) {
    Hero* turtle = Turtle(1, 1, {0, 0, 0});
    ASSERT_TRUE(Use(turtle));
    HealTowerController* tower = Towers().front();
    // Id and health are fixed just before writing, because decay has changed the health since the
    // placement and the bytes are compared exactly. A change in the order or width of the fields
    // fails here.
    tower->SetPlayerNetId(300);
    tower->SetHealth(100.0f);
    Netcode::NetworkWriter full;
    tower->OnSerialize(full, true);
    EXPECT_EQ(full.ToArray(), (Bytes{0xF1, 0x3C, 0x01, 0x64}));

    struct Rounding {
        float health;
        int byte;
    };
    // Halves go to the even neighbour: 42.5 becomes 42 but 43.5 becomes 44. Rounding applies to
    // the sent byte alone; the tower keeps the exact health, or small losses would vanish.
    for (const Rounding& r : {Rounding{42.5f, 42}, Rounding{43.5f, 44}, Rounding{42.4f, 42}}) {
        tower->SetHealth(r.health);
        EXPECT_EQ(tower->HealthByte(), r.byte) << r.health;
        EXPECT_FLOAT_EQ(tower->Health(), r.health);
    }
}

class HealTowerRoles : public HealTowerTest, public ::testing::WithParamInterface<RoleCase> {};

TEST_P(HealTowerRoles, OneHealPerTick) {
    const RoleCase& c = GetParam();
    // The role is set before any hero exists, so the hero and the tower both start under it.
    if (c.host) {
        BecomeHost();
    }
    Hero* turtle = Turtle(1, 1, {0, 0, 0}, c.bot);
    ASSERT_TRUE(Use(turtle));
    HealTowerController* tower = Towers().front();
    const float hitpoints = RecordOf(turtle)->Hitpoints();
    // At a fifth of its hitpoints the owner has room for all the heals: four of five percent bring
    // it to two fifths. It also shows that the tower heals its own owner.
    CharacterOf(turtle)->SetHealth(hitpoints * 0.2f);
    const int runs = tower->HealRuns();
    const float start = CharacterOf(turtle)->Health();
    StepFor(2.0f);
    // Two seconds hold four half-second ticks, or three when the last falls just outside.
    const int heals = tower->HealRuns() - runs;
    EXPECT_GE(heals, 3);
    EXPECT_LE(heals, 4);
    // A host is server and client in one process. A heal applied once for each would raise the
    // health by twice what the counted ticks explain.
    EXPECT_NEAR(CharacterOf(turtle)->Health() - start, heals * 0.05f * hitpoints, 1.0f)
        << "each tick heals once";
}

INSTANTIATE_TEST_SUITE_P(, HealTowerRoles,
                         ::testing::Values(RoleCase{"DedicatedHero", false, false},
                                           RoleCase{"DedicatedBot", false, true},
                                           RoleCase{"HostHero", true, false},
                                           RoleCase{"HostBot", true, true}),
                         CaseName<RoleCase>);

// The switch is set directly here, so the pose rule is tested apart from the real presence of
// graphics.
struct PoseCase {
    std::string name;
    bool headless;
};

class HealTowerPose : public HealTowerTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(HealTowerPose, ThePlantingPoseDelaysPunchAndGrabOnlyWhereThereAreVisuals) {
    const PoseCase& c = GetParam();
    Hero* turtle = Turtle(1, 1, {0, 0, 0});
    // Set after the hero's start and before the press, so it is the press that reads it.
    Character::Superpower::IsHeadless = c.headless;
    const float now = Engine::Time::time();
    ASSERT_TRUE(Use(turtle));
    const float punchDelay = turtle->Movement.punching->delayUntil;
    const float grabDelay = turtle->Movement.grabbing->delayUntil;
    // The delays are points in time, not durations. A value before the moment of the press means
    // that the press left them alone and the hero can punch at once.
    if (c.headless) {
        EXPECT_LT(punchDelay, now);
        EXPECT_LT(grabDelay, now);
        EXPECT_EQ(TowerSuperOf(turtle)->StickPoseUntil(), 0.0f);
    } else {
        // Both attacks wait 1.5 seconds from the press, which keeps the hands free for the
        // planting pose. The tolerance covers the frame in which the press is handled.
        EXPECT_NEAR(punchDelay, now + 1.5f, 0.15f);
        EXPECT_NEAR(grabDelay, now + 1.5f, 0.15f);
    }
}

INSTANTIATE_TEST_SUITE_P(, HealTowerPose,
                         ::testing::Values(PoseCase{"Headless", true}, PoseCase{"WithVisuals", false}),
                         CaseName<PoseCase>);

TEST(HealTowerPropertiesTest, UnusableValuesGoBackToTheDefaults) {
    HealTowerProperties props;
    props.maxLifetime = 0.0f;
    props.healRate = -1.0f;
    // Not-a-number fails every ordered comparison, so a plain check for zero or less would let it
    // through; it has to be caught in its own right.
    props.maxRadius = std::nanf("");
    props.maxTowerCount = 0.0f;
    props.Sanitise();
    const HealTowerProperties defaults;
    // Compared with a freshly made set of properties instead of fixed numbers, so a change of
    // default needs no change here.
    EXPECT_EQ(props.maxLifetime, defaults.maxLifetime);
    EXPECT_EQ(props.healRate, defaults.healRate);
    EXPECT_EQ(props.maxRadius, defaults.maxRadius);
    EXPECT_EQ(props.maxTowerCount, 0.0f) << "no towers is a designer's choice";
}

} // namespace
} // namespace Vorn::Gameplay::Super

// The bomber: what a drop costs and the owner's limit, who sets a bomb off, who the blast reaches, the
// pool's reuse, bombs leaving the arena, the state's bytes and the backpack, in each role of the authority.

#include "engine/core/Testing.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/DamageInfo.h"
#include "hero/GrabAction.h"
#include "hero/HostileCollider.h"
#include "hero/InteractableObject.h"
#include "match/GameplaySettings.h"
#include "match/SceneData.h"
#include "netcode/NetworkReader.h"
#include "netcode/NetworkWriter.h"
#include "netplay/NetworkSceneObject.h"
#include "supers/spawning/Bomber.h"
#include "supers/spawning/BomberBomb.h"
#include "supers/spawning/BomberFX.h"
#include "supers/spawning/BomberProperties.h"
#include "supers/tests/SuperWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

using Character::DamageFlags;
using Character::DamageInfo;
using Character::DamageType;
using Character::Hero;
using Engine::Vector3;
using Bytes = std::vector<std::uint8_t>;
using Testing::CaseName;
using Testing::RoleCase;

// Plays the bomber's rules out on simulated heroes, from the press of the button to the blast. A
// bomb moves from Idle to Spawned when dropped, to Tiggered when its fuse is lit, and back to Idle
// after the blast or on leaving the arena. Use takes the player's path with charge and button, so
// cost and limit apply, while Drop takes a bomb directly from the pool. BomberBomb::Spawned is the
// shared list behind the limit and reuse checks, and it holds idle bombs too.
class BomberTest : public Testing::SuperWorld {
protected:
    Hero* BomberAt(std::uint8_t controller, std::uint8_t team, const Vector3& feet, bool bot = false) {
        PlayerData* record = Player(controller, team, "h_bomber_bot");
        if (bot) {
            // The backend is marked as a bot before the hero is made from the record, so the hero
            // starts out in that role.
            record->GetComponent<Gameplay::Testing::FixedBackend>()->bot = true;
        }
        Hero* hero = HeroAt(record, feet);
        EXPECT_NE(BomberOf(hero), nullptr);
        return hero;
    }
    Hero* Enemy(std::uint8_t controller, std::uint8_t team, const Vector3& feet) {
        return HeroAt(controller, team, "h_alien", feet);
    }
    static Bomber* BomberOf(const Hero* hero) { return dynamic_cast<Bomber*>(SuperOf(hero)); }
    static PlayerData* RecordOf(Hero* hero) { return dynamic_cast<PlayerData*>(hero->Character()->Data()); }
    // Distances to bombs are measured from the physical pelvis and not from the feet position a
    // hero was placed at.
    static Vector3 Pelvis(const Hero* hero) { return hero->Body.Pelvis.trans->position(); }
    // Callers let a second pass and then assert that the victim is no longer healthy, because
    // their placements depend on where the fallen body comes to rest.
    static void KnockOut(Hero* victim, Hero* by) {
        victim->Status()->AddDamage(DamageInfo(by, DamageType::KnockOutCollider, DamageFlags::None, 1.0f));
    }
    void StepFor(float seconds) {
        const float end = Engine::Time::time() + seconds;
        while (Engine::Time::time() < end) {
            Step();
        }
    }
    /// Charges the hero and presses its Super once.
    void Use(Hero* hero) {
        Charge(hero);
        Step();
        PressSuper(hero);
        // Steps once more after the press, so callers can read the energy and the bombs straight
        // after the call.
        Step();
    }
    /// A bomb of the hero's bomber lying at `at`.
    BomberBomb* Drop(Hero* owner, const Vector3& at) {
        BomberBomb* bomb = BomberBomb::Spawn(*BomberOf(owner), at, Vector3::zero);
        EXPECT_NE(bomb, nullptr);
        return bomb;
    }
    static int ArmedOf(const PlayerData* record) {
        int count = 0;
        for (const BomberBomb* bomb : BomberBomb::Spawned) {
            // Lit bombs count as well as waiting ones. Bombs in the pool and those of other owners
            // do not.
            count += bomb->State() != BombState::Idle && bomb->Owner() == record ? 1 : 0;
        }
        return count;
    }
};

TEST_F(BomberTest, PropertiesComeFromTheCatalogAndUnusableValuesFallBack) {
    Hero* hero = BomberAt(1, 1, {0, 0, 0});
    const BomberProperties& props = BomberOf(hero)->Props;
    EXPECT_EQ(props.maxSpawnedCount, 5);
    EXPECT_FLOAT_EQ(props.explosionRadius, 2.3f);
    EXPECT_FLOAT_EQ(props.explosionDelay, 1.8f);

    BomberProperties odd;
    // Three fields are spoiled in three ways (below zero, not a number, negative time) and one is
    // left usable, which shows that the fallback works field by field and does not reset the whole
    // set.
    odd.maxSpawnedCount = -1;
    odd.explosionRadius = std::numeric_limits<float>::quiet_NaN();
    odd.explosionDelay = -2.0f;
    odd.triggerRadius = 3.0f;
    odd.Sanitise();
    const BomberProperties defaults;
    EXPECT_EQ(odd.maxSpawnedCount, defaults.maxSpawnedCount);
    EXPECT_FLOAT_EQ(odd.explosionRadius, defaults.explosionRadius);
    EXPECT_FLOAT_EQ(odd.explosionDelay, defaults.explosionDelay);
    EXPECT_FLOAT_EQ(odd.triggerRadius, 3.0f) << "a usable value stays";
}

class BomberRoleTest : public BomberTest, public ::testing::WithParamInterface<RoleCase> {};

TEST_P(BomberRoleTest, FiveArmedBombsRefuseTheSixthAtNoCost) {
    const RoleCase& c = GetParam();
    if (c.host) {
        BecomeHost();
    }
    Hero* hero = BomberAt(1, 1, {0, 0, 0}, c.bot);
    Bomber* bomber = BomberOf(hero);
    ASSERT_NE(bomber, nullptr);
    PlayerData* record = RecordOf(hero);
    for (int i = 1; i <= 5; ++i) {
        Use(hero);
        EXPECT_EQ(ArmedOf(record), i);
        // A full charge is 100, so 60 left means the drop cost 40. Use charges again on every
        // round, which is why the figure does not fall further.
        EXPECT_FLOAT_EQ(hero->Status()->Energy(), 60.0f) << "the energy is taken with the drop";
        EXPECT_EQ(bomber->PlantRuns(), i) << "one plant per drop on this machine";
    }
    EXPECT_FALSE(bomber->CanBeUsed());
    // With the energy full, the limit is the remaining reason for the button to refuse.
    Charge(hero);
    Step();
    EXPECT_FALSE(bomber->UIReadyToUse()) << "the button shows the limit";
    // A client's copy of the Super reads the limit from the synchronised flag.
    Netcode::NetworkWriter full;
    // Written while five bombs lie armed, so the full state carries the limit as reached.
    bomber->OnSerialize(full, true);
    Engine::GameObject* other = Engine::GameObject::Create("client copy");
    // The copy sits on a bare object without a hero or bombs of its own, so its refusal has to
    // come from what it read.
    other->AddComponent<Netcode::NetworkIdentity>();
    auto* copy = other->AddComponent<Bomber>();
    const Bytes bytes = full.ToArray();
    Netcode::NetworkReader reader(bytes);
    copy->OnDeserialize(reader, true);
    EXPECT_FALSE(copy->CanBeUsed());
    EXPECT_FALSE(copy->UIReadyToUse()) << "the client's button shows the limit";
    Engine::Object::Destroy(other);
    PressSuper(hero);
    Step();
    EXPECT_EQ(ArmedOf(record), 5);
    // Still 100: a refused press must neither take energy nor, as the next check shows, start a
    // plant.
    EXPECT_FLOAT_EQ(hero->Status()->Energy(), 100.0f);
    EXPECT_EQ(bomber->PlantRuns(), 5);

    // One bomb back in the pool frees a drop, and the drop reuses it.
    BomberBomb* first = BomberBomb::Spawned.front();
    first->SetState(BombState::Idle);
    EXPECT_TRUE(bomber->CanBeUsed());
    EXPECT_TRUE(bomber->UIReadyToUse());
    Use(hero);
    EXPECT_EQ(ArmedOf(record), 5);
    // Spawned would have grown to six if the pool had made a new bomb. Five entries after six
    // drops mean that `first` was used again.
    EXPECT_EQ(BomberBomb::Spawned.size(), 5u);
    EXPECT_EQ(first->Owner(), record);
}

// Crosses host or dedicated server with player or bot, since the cost and the plant must come out
// once in all four.
INSTANTIATE_TEST_SUITE_P(Roles, BomberRoleTest,
                         ::testing::Values(RoleCase{"DedicatedHero", false, false},
                                           RoleCase{"DedicatedBot", false, true},
                                           RoleCase{"HostHero", true, false},
                                           RoleCase{"HostBot", true, true}),
                         CaseName<RoleCase>);

struct TriggerCase {
    const char* name;
    Vector3 offset;
};

class BomberTriggerTest : public BomberTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(BomberTriggerTest, AKnockedOutEnemyLeavesTheBombAndAHealthyOneSetsItOff) {
    const Vector3 offset = GetParam().offset;
    Hero* owner = BomberAt(1, 1, {0, 0, 0});
    Hero* down = Enemy(2, 2, {6, 0, 0});
    Hero* healthy = Enemy(3, 2, {-6, 0, 0});
    Hero* mate = HeroAt(4, 1, "h_alien", {0, 0, 6});
    KnockOut(down, owner);
    StepFor(1.0f);
    ASSERT_NE(down->Status()->GetHealthState(), Character::HealthState::Healthy);

    // Uses the same offset as the bomb that later does go off, so distance cannot be what keeps
    // these two unlit.
    BomberBomb* underDown = Drop(owner, Pelvis(down) + offset);
    BomberBomb* underMate = Drop(owner, Pelvis(mate) + offset);
    StepFor(1.0f);
    EXPECT_EQ(underDown->State(), BombState::Spawned);
    EXPECT_EQ(underMate->State(), BombState::Spawned) << "teammates never set a bomb off";

    // Dropped last, so the quiet second above passes without a fuse burning anywhere.
    BomberBomb* underHealthy = Drop(owner, Pelvis(healthy) + offset);
    ASSERT_TRUE(StepUntil([&] { return underHealthy->State() == BombState::Tiggered; }, 20));
    EXPECT_EQ(underDown->State(), BombState::Spawned);
    // The fuse burns for explosionDelay, then the blast sends the bomb back to the pool.
    const float lit = Engine::Time::time();
    ASSERT_TRUE(StepUntil([&] { return underHealthy->State() == BombState::Idle; }, 100));
    // The state is looked at once per step, so both ends of the measured time are rounded to steps
    // and need the tolerance.
    EXPECT_NEAR(Engine::Time::time() - lit, 1.8f, 0.06f);
    EXPECT_EQ(underHealthy->Blasts(), 1);
    // Going idle clears the owner, which also takes the bomb out of that player's limit.
    EXPECT_EQ(underHealthy->Owner(), nullptr);
    EXPECT_LT(healthy->Status()->Health(), static_cast<float>(healthy->Status()->maxHealth));
}

INSTANTIATE_TEST_SUITE_P(Placements, BomberTriggerTest,
                         ::testing::Values(TriggerCase{"BehindTheBack", {0, 0.2f, -0.8f}},
                                           TriggerCase{"Aside", {0.7f, 0.2f, 0.3f}},
                                           TriggerCase{"AMetreAndAHalfAway", {-1.2f, 0.2f, 0.8f}}),
                         CaseName<TriggerCase>);

// `hit` is the expected outcome for a bomb at `distance` from the enemy's pelvis. The cases crowd
// around the catalog radius of 2.3, where the edge itself still counts as inside.
struct ReachCase {
    const char* name;
    float distance;
    bool hit;
};

class BomberReachTest : public BomberTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(BomberReachTest, TheBlastReachesEnemiesWithinItsRadiusAndNeverTheOwnersTeam) {
    const ReachCase& c = GetParam();
    Hero* owner = BomberAt(1, 1, {0, 0, 0});
    Hero* enemy = Enemy(2, 2, {5, 0, 0});
    Hero* mate = HeroAt(3, 1, "h_alien", {5, 0, 1});
    StepFor(0.5f);
    // Starts five metres to the side of the enemy and three up, so nobody lights it before the
    // test places it.
    BomberBomb* bomb = Drop(owner, {5, 3, -5});
    // Lit by hand, and Blast is called below without a step in between, so the bodies cannot move
    // away from the measured distance.
    bomb->SetState(BombState::Tiggered);
    const float enemyHealth = enemy->Status()->Health();
    const float mateHealth = mate->Status()->Health();
    const float ownerHealth = owner->Status()->Health();
    // Shifts along x only, so the distance to the enemy's pelvis is c.distance itself.
    const Vector3 centre = Pelvis(enemy) - Vector3{c.distance, 0, 0};
    bomb->transform()->SetPosition(centre);
    // Guards the edge case against float rounding: 2.3 must still compare as within 2.3², while
    // 2.35² = 5.5225 is beyond 5.29. If rounding tipped a placement over, this fails here and not
    // as a wrong blast.
    ASSERT_EQ((Pelvis(enemy) - centre).SqrMagnitude() <= 2.3f * 2.3f, c.hit) << "the placement itself";
    // The owner and its teammate stand at the blast.
    owner->transform()->SetPosition(centre);
    // No time passes between this reading and the blast, so the stun's end can be compared exactly
    // with now + 1.5.
    const float now = Engine::Time::time();
    bomb->Blast();

    // The expected damage is twice the owner's attack value. It must be above zero, or the hit and
    // miss cases would look the same.
    const float damage = Character::IMatchForHero::Get().AttackValue(*RecordOf(owner)) * 2.0f;
    ASSERT_GT(damage, 0.0f);
    if (c.hit) {
        EXPECT_NEAR(enemy->Status()->Health(), enemyHealth - damage, 1.0f);
        EXPECT_FLOAT_EQ(enemy->Movement.disableUntil, now + 1.5f);
    } else {
        EXPECT_FLOAT_EQ(enemy->Status()->Health(), enemyHealth);
        // Only rules out the blast's stun of 1.5 seconds. It does not demand that the field is
        // untouched.
        EXPECT_LT(enemy->Movement.disableUntil, now + 1.0f);
    }
    // The teammate stands one metre beside the enemy. With the bomb 1.0 from the enemy it is
    // roughly sqrt(1 + 1) = 1.41 away, well within 2.3, so its full health there comes from its
    // team.
    EXPECT_FLOAT_EQ(mate->Status()->Health(), mateHealth);
    EXPECT_FLOAT_EQ(owner->Status()->Health(), ownerHealth);
    // Blast returns the bomb to the pool within the same call, since no step has run.
    EXPECT_EQ(bomb->State(), BombState::Idle);
}

INSTANTIATE_TEST_SUITE_P(Distances, BomberReachTest,
                         ::testing::Values(ReachCase{"Close", 1.0f, true}, ReachCase{"Inside", 2.0f, true},
                                           ReachCase{"ExactlyTheRadius", 2.3f, true},
                                           ReachCase{"JustOutside", 2.35f, false},
                                           ReachCase{"Far", 4.0f, false}),
                         CaseName<ReachCase>);

TEST_F(BomberTest, KnockedOutEnemiesInRangeArePushedAndStunnedToo) {
    Hero* owner = BomberAt(1, 1, {0, 0, 0});
    for (const float distance : {0.6f, 1.2f, 1.8f}) {
        // The three distances give the controllers 16, 22 and 28, so no two victims share an id.
        Hero* down = Enemy(static_cast<std::uint8_t>(10 + distance * 10), 2, {6, 0, 6});
        KnockOut(down, owner);
        StepFor(1.0f);
        ASSERT_NE(down->Status()->GetHealthState(), Character::HealthState::Healthy);
        // The bomb lies on the negative x side, so a push away from it must show as positive x
        // speed.
        BomberBomb* bomb = Drop(owner, Pelvis(down) + Vector3{-distance, 0.0f, 0.0f});
        bomb->SetState(BombState::Tiggered);
        const float now = Engine::Time::time();
        bomb->Blast();
        // Being knocked out already does not spare the victim the stun, which ends at the same 1.5
        // seconds as for a healthy one.
        EXPECT_FLOAT_EQ(down->Movement.disableUntil, now + 1.5f) << distance;
        // The velocity change lands with the next physics step.
        Engine::Application::Step(PhysicsStep);
        const Vector3 push = down->Body.Pelvis.rigid->velocity();
        EXPECT_GT(push.x, 1.0f) << "blown away from the bomb, at " << distance;
        EXPECT_GT(push.y, 0.0f) << "and upwards, at " << distance;
        // The next victim appears at the same place. Without this one removed, the next blast
        // would reach both bodies.
        server.Destroy(down->gameObject());
        StepFor(0.2f);
    }
}

TEST_F(BomberTest, AReusedBombCarriesItsNewOwnerTeamAndTuning) {
    Hero* first = BomberAt(1, 1, {0, 0, 0});
    Hero* second = BomberAt(2, 2, {0, 0, 8});
    // Changed before the second drop and different from the catalog, so 0.9 and 0.5 on the bomb
    // can only be the new owner's values.
    BomberOf(second)->Props.triggerRadius = 0.9f;
    BomberOf(second)->Props.explosionDelay = 0.5f;
    BomberBomb* bomb = Drop(first, {-6, 0.3f, -6});
    EXPECT_EQ(bomb->Owner(), RecordOf(first));
    bomb->SetState(BombState::Idle);
    EXPECT_EQ(bomb->Owner(), nullptr);

    // The pool hands back the idle bomb, so whatever the first owner left on it would show up in
    // the checks that follow.
    BomberBomb* again = Drop(second, {-6, 0.3f, -6});
    EXPECT_EQ(again, bomb);
    EXPECT_EQ(BomberBomb::Spawned.size(), 1u);
    EXPECT_EQ(again->Owner(), RecordOf(second));
    EXPECT_FLOAT_EQ(again->Props().triggerRadius, 0.9f);
    // The first bomber's team now sets it off, and it burns for the new owner's fuse.
    Hero* firstsMate = HeroAt(3, 1, "h_alien", {-6, 0, -6});
    ASSERT_TRUE(StepUntil([&] { return again->State() == BombState::Tiggered; }, 20));
    const float lit = Engine::Time::time();
    ASSERT_TRUE(StepUntil([&] { return again->State() == BombState::Idle; }, 60));
    // A bomb that kept the first owner's fuse would burn for 1.8 seconds and miss this by far.
    EXPECT_NEAR(Engine::Time::time() - lit, 0.5f, 0.06f);
    EXPECT_LT(firstsMate->Status()->Health(), static_cast<float>(firstsMate->Status()->maxHealth));
}

TEST_F(BomberTest, ABurningBombThrownOutOfTheBoundsNeverBlasts) {
    // An arena of two bound volumes, hosting no match: the bombs' box is the one around both.
    Engine::Testing::LogCapture log;
    auto* settings = Engine::ScriptableObject::CreateInstance<GameplaySettings>();
    auto* sceneData = Engine::GameObject::Create("scene")->AddComponent<SceneData>();
    SceneSettings arena;
    arena.id = sceneData->Id();
    // Given as centre and size. The first volume spans x -20 to 20 and z -20 to 20, the second x
    // 20 to 40 and z -10 to 10, so the box around both runs from (-20, -10, -20) to (40, 10, 20).
    arena.bounds = {Engine::Bounds({0, 0, 0}, {40, 20, 40}), Engine::Bounds({30, 0, 0}, {20, 20, 20})};
    settings->allScenes.push_back(arena);
    sceneData->gameplaySettings = settings;

    Hero* owner = BomberAt(1, 1, {0, 0, 0});
    Hero* enemy = Enemy(2, 2, {5, 0, 0});
    BomberBomb* bomb = Drop(owner, Pelvis(enemy) + Vector3{0.7f, 0.2f, 0.3f});
    Step();
    auto* scene = bomb->GetComponent<Networking::NetworkSceneObject>();
    EXPECT_EQ(scene->boundingBoxMin, (Vector3{-20, -10, -20}));
    EXPECT_EQ(scene->boundingBoxMax, (Vector3{40, 10, 20}));
    ASSERT_TRUE(StepUntil([&] { return bomb->State() == BombState::Tiggered; }, 20));
    // Only z leaves the box, 21 against a limit of 20, while x and y stay inside.
    bomb->transform()->SetPosition({5, 1, 21});
    // Kinematic, so gravity and collisions cannot carry the bomb away from where it was put.
    bomb->GetComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    ASSERT_TRUE(StepUntil([&] { return bomb->State() == BombState::Idle; }, 10));
    EXPECT_TRUE(scene->DisableComponents());
    // Dropped again at once, it lies armed past the old fuse's end.
    bomb->GetComponent<Engine::Rigidbody>()->SetIsKinematic(false);
    // Lies more than ten metres from the enemy, so nothing lights it again while the old fuse's
    // time runs out.
    EXPECT_EQ(Drop(owner, {-6, 0.3f, -6}), bomb);
    const float health = enemy->Status()->Health();
    // Longer than the 1.8 second fuse, so a timer left over from the first drop would have fired
    // by now.
    StepFor(2.5f);
    EXPECT_EQ(bomb->Blasts(), 0);
    EXPECT_EQ(bomb->State(), BombState::Spawned);
    EXPECT_FLOAT_EQ(enemy->Status()->Health(), health);
    // Compares the whole list of errors, so a second error from the bomb leaving the arena would
    // fail the test too.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"The arena '" + sceneData->Id() +
                                       "' allows no game mode; no match host is created"});
}

TEST_F(BomberTest, ABombGoingBackToThePoolLeavesTheHandsReachingForIt) {
    Hero* owner = BomberAt(1, 1, {0, 0, 0});
    Hero* enemy = Enemy(2, 2, {5, 0, 0});
    BomberBomb* bomb = Drop(owner, {-6, 0.3f, -6});
    auto* io = bomb->GetComponent<PhysicsUtility::InteractableObject>();
    ASSERT_NE(io, nullptr);
    EXPECT_FALSE(io->HasProperty(PhysicsUtility::InteractableObject::Property::TargetingIgnore));
    ASSERT_NE(enemy->Movement.grabbing, nullptr);
    // Set by hand in place of a real reach, so the hand would keep pointing at the bomb unless the
    // bomb's own return clears it.
    enemy->Movement.grabbing->grabTarget = io;
    bomb->SetState(BombState::Idle);
    EXPECT_EQ(enemy->Movement.grabbing->grabTarget.Get(), nullptr);
    EXPECT_TRUE(io->HasProperty(PhysicsUtility::InteractableObject::Property::TargetingIgnore))
        << "nobody aims at an idle bomb";
}

TEST_F(BomberTest, ADroppedBombGrowsToItsFullSizeInHalfASecond) {
    Hero* owner = BomberAt(1, 1, {0, 0, 0});
    for (int drop = 0; drop < 2; ++drop) {
        BomberBomb* bomb = Drop(owner, {-6, 0.3f, -6});
        Step();
        // One step into the growth the bomb must still be clearly small. On the second round this
        // shows that the scale was set back, because the bomb went into the pool at full size.
        EXPECT_LT(bomb->transform()->localScale().x, 0.9f) << drop;
        // A tenth of a second more than the growth needs, so the final size can be compared
        // exactly.
        StepFor(0.6f);
        EXPECT_FLOAT_EQ(bomb->transform()->localScale().x, bomb->spawnScale.max) << drop;
        bomb->SetState(BombState::Idle);
    }
    EXPECT_EQ(BomberBomb::Spawned.size(), 1u) << "the second drop grows the same bomb again";
}

TEST_F(BomberTest, ABombThrownIntoSomeoneLosesThreeQuartersOfItsSpeed) {
    Hero* owner = BomberAt(1, 1, {0, 0, 0});
    BomberBomb* bomb = Drop(owner, {-6, 3.0f, -6});
    // A second bomb of the same owner, given the same speed, to show that the handler tells bombs
    // apart.
    BomberBomb* other = Drop(owner, {6, 3.0f, -6});
    Step();
    auto* io = bomb->GetComponent<PhysicsUtility::InteractableObject>();
    // Bound to the first bomb's interactable object, which links the damage report to that bomb.
    auto* thrown = Character::HostileCollider::Create(owner, io, DamageType::ThrownObject, 0.0f, 0.0f);
    ASSERT_NE(thrown, nullptr);
    auto* rigid = bomb->GetComponent<Engine::Rigidbody>();
    auto* otherRigid = other->GetComponent<Engine::Rigidbody>();
    const DamageInfo hit(owner, DamageType::ThrownObject, DamageFlags::None, 1.0f);
    rigid->SetVelocity({8, 0, 4});
    otherRigid->SetVelocity({8, 0, 4});
    // Raises the damage event directly, with no collision and no step, so physics cannot alter the
    // speeds before they are compared.
    SharedUtility::Tools::SafeInvoke(Character::HostileCollider::OnTookDamage, thrown, hit);
    // A quarter is left on each axis: 8 becomes 2 and 4 becomes 1, so the direction is kept.
    EXPECT_EQ(rigid->velocity(), (Vector3{2, 0, 1}));
    EXPECT_EQ(otherRigid->velocity(), (Vector3{8, 0, 4})) << "only the bomb that struck";
}

TEST_F(BomberTest, TheStateIsTheOnlyFieldOnTheWire) {
    Hero* owner = BomberAt(1, 1, {0, 0, 0});
    BomberBomb* bomb = Drop(owner, {-6, 0.3f, -6});
    Netcode::NetworkWriter full;
    bomb->OnSerialize(full, true);
    // A full write ends with the state, and a freshly dropped bomb gives 1 there.
    EXPECT_EQ(full.ToArray().back(), 0x01);
    // Clears what the drop marked as changed, so the delta below holds nothing but the new state.
    bomb->ClearAllDirtyBits();
    bomb->SetState(BombState::Tiggered);
    Netcode::NetworkWriter delta;
    EXPECT_TRUE(bomb->OnSerialize(delta, false));
    // The last byte is now 2 where the full write ended in 1. Comparing the complete array means
    // that an extra field in the delta would fail here.
    EXPECT_EQ(delta.ToArray(), (Bytes{0x00, 0x01, 0x02}));
}

TEST_F(BomberTest, ASecondPlantAfterFullGrowthHoldsTheBackpackUntilItsOwnEnd) {
    Hero* hero = BomberAt(1, 1, {0, 0, 0});
    Bomber* bomber = BomberOf(hero);
    BomberFX* backpack = bomber->fx.Get();
    ASSERT_NE(backpack, nullptr);
    EXPECT_FALSE(backpack->BackpackIsVisible());
    bomber->Plant();
    // Long enough for the first plant's growth to finish, so the second plant starts with the
    // backpack at full size.
    StepFor(1.0f);
    EXPECT_FLOAT_EQ(backpack->BackpackScale(), 1.0f);
    bomber->Plant();
    const float second = Engine::Time::time();
    // The back area's bit is removed from the mask while the backpack shows, and the mask passes
    // through unchanged once it is gone.
    EXPECT_EQ(bomber->OverrideSkinVisibility(0xFF) & Bomber::BackArea, 0u) << "the back shows the backpack";
    // A plant shows the backpack for 2.5 seconds and the first began a second earlier, so its own
    // end falls about 1.5 seconds into this loop. If that end still counted, the scale would drop
    // here.
    while (Engine::Time::time() < second + 2.2f) {
        Step();
        ASSERT_FLOAT_EQ(backpack->BackpackScale(), 1.0f) << Engine::Time::time() - second;
    }
    EXPECT_TRUE(StepUntil([&] { return !backpack->BackpackIsVisible(); }, 20));
    EXPECT_NEAR(Engine::Time::time() - second, 2.5f, 0.06f);
    // The scale is read one step after the backpack has hidden.
    Step();
    EXPECT_FLOAT_EQ(backpack->BackpackScale(), 0.0f);
    EXPECT_EQ(bomber->OverrideSkinVisibility(0xFF), 0xFFu);
}

TEST_F(BomberTest, APlantDuringTheGrowthRestartsIt) {
    Hero* hero = BomberAt(1, 1, {0, 0, 0});
    Bomber* bomber = BomberOf(hero);
    BomberFX* backpack = bomber->fx.Get();
    ASSERT_NE(backpack, nullptr);
    bomber->Plant();
    // Only two steps, so the growth is caught on its way and has not finished.
    Step();
    Step();
    const float grown = backpack->BackpackScale();
    // Makes the final comparison meaningful: a restarted growth can only be smaller than something
    // above zero.
    ASSERT_GT(grown, 0.0f);
    bomber->Plant();
    // One step after the restart must show less than the two steps did before it. A growth that
    // simply ran on would show more.
    Step();
    EXPECT_LT(backpack->BackpackScale(), grown);
}

} // namespace
} // namespace Vorn::Gameplay::Super

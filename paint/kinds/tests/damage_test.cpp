// What the kinds' bullets do on the authority: the assault bullet's body and head damage, its pushes by
// the victim's health, the swimmers it hurts around a ground hit, and the bazooka's blast: its reach, the
// damage growing over the range, teammates spared, locks and explosion pushes.

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "hero/BodyPart.h"
#include "paint/kinds/WeaponAssaultProjectileDamageDealer.h"
#include "paint/kinds/WeaponBazookaProjectileDamageDealer.h"
#include "paint/kinds/tests/KindsWorld.h"
#include "paint/weapons/Projectile.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace Vorn::Gameplay::Weapons {
namespace {

using Character::DamageFlags;
using Character::HealthState;
using Engine::Vector3;

// Fills only the three fields the tests set by hand; the rest of the hit keeps its defaults. The
// collider may be null, as in the bazooka tests, where the blast has to find its victims from the
// point alone.
Engine::RaycastHit HitOn(Engine::Collider* collider, const Vector3& point) {
    Engine::RaycastHit hit;
    hit.collider = collider;
    hit.point = point;
    hit.normal = Vector3{0.0f, 1.0f, 0.0f};
    return hit;
}

/// The point at `distance` from `centre` along -x, nudged outwards until the distance as floats compute it
/// is at least `distance`: the nearest point that is not inside.
Vector3 AtLeast(const Vector3& centre, float distance) {
    // The subtraction and the square root both round, so a point placed 1 m away may measure a
    // hair under 1 m and count as inside a strict radius. Each pass moves x to the next float
    // outwards, so the loop ends at the first x that measures far enough.
    Vector3 point = centre - Vector3{distance, 0.0f, 0.0f};
    while ((point - centre).Magnitude() < distance) {
        point.x = std::nextafter(point.x, -std::numeric_limits<float>::infinity());
    }
    return point;
}

// Puts the assault dealer on the weapon template and calls it directly with hand-made hits, so no
// bullet has to fly. The dealer goes on after the base set-up and before a test asks for a weapon,
// because Dealer() looks it up on the weapon that ReadyWeapon returns.
class AssaultDamageTest : public Testing::KindsWorld {
protected:
    void SetUp() override {
        KindsWorld::SetUp();
        weaponTemplate->AddComponent<WeaponAssaultProjectileDamageDealer>();
    }
    // The id is written to the template first and the weapon is readied afterwards, so the order
    // matters. The id stays on the template until the next call, which sets it again, to "pw_test"
    // unless told otherwise.
    WeaponAssaultProjectileDamageDealer* Dealer(Character::Hero* shooter, const std::string& id = "pw_test") {
        weaponTemplate->GetComponent<PaintWeapon>()->id = id;
        return ReadyWeapon(shooter)->GetController<WeaponAssaultProjectileDamageDealer>();
    }
    /// Ground that is no interactable: a wall or floor hit.
    Engine::Collider* Ground() {
        // Lies 30 m below the heroes so that it touches none of them. The hit's point is passed
        // separately and need not lie on this collider.
        Engine::GameObject* ground = Engine::GameObject::Create("ground");
        ground->transform()->SetPosition({0.0f, -30.0f, 0.0f});
        return ground->AddComponent<Engine::BoxCollider>();
    }

    BulletProjectile bullet;
};

// Expected damage is the attack value times the row's multiplier: 25 for the breast, 60 for the
// head. With the "pw_test_even" weapon a head hit falls back to the 25 of the body and also loses
// the Headshot flag.
TEST_F(AssaultDamageTest, ABodyHitDealsBodyDamageAndAHeadHitTheHeadshotsOnlyWhenItsMultiplierIsHigher) {
    struct Case {
        const char* name;
        const char* weaponId;
        bool head;
        float multiplier;
        DamageFlags flags;
    };
    const Case cases[] = {
        {"body", "pw_test", false, 25.0f, DamageFlags::None},
        {"head", "pw_test", true, 60.0f, DamageFlags::Headshot},
        {"head, multiplier within the margin", "pw_test_even", true, 25.0f, DamageFlags::None}};
    // Each row takes two controllers and a fresh pair of heroes, so no damage carries over. The
    // pairs stand at x = 6, 18 and 30, with the victim 3 m from its shooter along z.
    std::uint8_t controller = 1;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Character::Hero* shooter = Fighter(controller, 1, {6.0f * controller, 0.0f, 0.0f});
        Character::Hero* victim = Fighter(controller + 1, 2, {6.0f * controller, 0.0f, 3.0f});
        controller += 2;
        WeaponAssaultProjectileDamageDealer* dealer = Dealer(shooter, row.weaponId);
        ASSERT_NE(dealer, nullptr);
        Testing::DamageLog log;
        log.Watch(victim);
        // Both arms are BodyPart lvalues, so the reference names the victim's own part and not a
        // temporary copy.
        Character::BodyPart& part =
            row.head ? static_cast<Character::BodyPart&>(victim->Body.Head) : victim->Body.Breast;
        dealer->OnProjectileHit(bullet, HitOn(part.coll.Get(), part.trans->position()));
        // Stops the test here on a miss or a double hit, since the lines below read the first
        // entry.
        ASSERT_EQ(log.hits.size(), 1u);
        EXPECT_FLOAT_EQ(log.hits[0].value, Attack * row.multiplier);
        EXPECT_EQ(log.hits[0].damageFlags, row.flags);
        EXPECT_EQ(log.hits[0].damageType, Character::DamageType::PaintProjectile);
        EXPECT_EQ(log.hits[0].aggressor.Get(), shooter);
    }
}

// Both heroes are on team 1 and are hit on the breast, the same part that costs an opponent 25
// times the attack value in the test above. Each has its own log, so a failure names the hero.
TEST_F(AssaultDamageTest, TheShootersOwnBodyAndItsTeammatesTakeNothing) {
    Character::Hero* shooter = Fighter(1, 1, {0.0f, 0.0f, 0.0f});
    Character::Hero* teammate = Fighter(2, 1, {0.0f, 0.0f, 3.0f});
    WeaponAssaultProjectileDamageDealer* dealer = Dealer(shooter);
    for (Character::Hero* hero : {shooter, teammate}) {
        Testing::DamageLog log;
        log.Watch(hero);
        dealer->OnProjectileHit(bullet,
                                HitOn(hero->Body.Breast.coll.Get(), hero->Body.Breast.trans->position()));
        EXPECT_TRUE(log.hits.empty()) << (hero == shooter ? "own body" : "teammate");
    }
}

// The table gives impulses, and the check divides them by the probe's mass to get a speed: 30 for
// a conscious victim's part, 400 for an unconscious one's, none for a dead one's and 50 for a
// prop. The state is set before the hit because the push is chosen by it.
TEST_F(AssaultDamageTest, AHitBodyPartIsPushedByItsHerosHealthAndAPropByTheObjectForce) {
    struct Case {
        const char* name;
        bool prop;
        HealthState state;
        float impulse;
    };
    const Case cases[] = {{"conscious", false, HealthState::Healthy, 30.0f},
                          {"knocked out", false, HealthState::Unconscious, 400.0f},
                          {"dead", false, HealthState::Dead, 0.0f},
                          {"prop", true, HealthState::Healthy, 50.0f}};
    Character::Hero* shooter = Fighter(1, 1, {0.0f, 0.0f, 0.0f});
    WeaponAssaultProjectileDamageDealer* dealer = Dealer(shooter);
    std::uint8_t controller = 2;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // A prop row has no hero, and the null passed on to Probe makes the object a loose one.
        Character::Hero* victim =
            row.prop ? nullptr : Fighter(controller, 2, {4.0f * controller, 0.0f, 4.0f});
        // The increment comes after the fighter is placed, so the probe shares the x of its hero:
        // 8, 12 and 16, then 20 for the prop. Its height of 40 m keeps it clear of the heroes.
        const float x = 4.0f * controller++;
        if (victim != nullptr) {
            victim->Status()->SetHealthState(row.state);
        }
        Engine::Rigidbody* probe = Probe(victim, {x, 40.0f, -10.0f});
        Step();
        // Read after a step, so that the hit is placed from where the body really is. The point
        // lies 1 m to the -x side, and the expected push runs along +x with nothing upwards.
        const Vector3 at = probe->position();
        dealer->OnProjectileHit(
            bullet, HitOn(probe->GetComponent<Engine::Collider>(), at - Vector3{1.0f, 0.0f, 0.0f}));
        // The impulse shows up as velocity only once physics has stepped.
        Step();
        EXPECT_NEAR(probe->velocity().x, row.impulse / probe->mass(), 1e-3f);
        EXPECT_NEAR(probe->velocity().y, 0.0f, 1e-3f);
        Engine::Object::DestroyImmediate(probe->gameObject()); // before it flies into the next row's
    }
}

// The ground is no interactable, so damage can come only from the search around the point. The
// radius is strict: 0.9 m hurts, a full 1 m does not. The swimmer's distance is measured from its
// breast, and the damage is that of a body hit, 25 times the attack value.
TEST_F(AssaultDamageTest, AGroundHitHurtsOpponentsSwimmingStrictlyWithinTheRadius) {
    struct Case {
        const char* name;
        std::uint8_t team;
        float distance;
        bool hit;
    };
    const Case cases[] = {{"opponent at 0.9 m", 2, 0.9f, true},
                          {"opponent at exactly 1 m", 2, 1.0f, false},
                          {"teammate at 0.5 m", 1, 0.5f, false}};
    Character::Hero* shooter = Fighter(1, 1, {0.0f, 0.0f, 0.0f});
    WeaponAssaultProjectileDamageDealer* dealer = Dealer(shooter);
    Engine::Collider* ground = Ground();
    std::uint8_t controller = 2;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Swimmers stand 5 m apart, at x = 10, 15 and 20, so a hit beside one is far outside the 1
        // m radius of the others.
        Character::Hero* swimmer = Fighter(controller, row.team, {5.0f * controller, 0.0f, 5.0f});
        ++controller;
        // Each row's hero swims, which leaves team and distance as the only differences between
        // the rows.
        ReadyWeapon(swimmer)->SetState(PaintWeapon::Swim);
        Testing::DamageLog log;
        log.Watch(swimmer);
        const std::optional<Vector3> breast = swimmer->BreastPosition();
        ASSERT_TRUE(breast.has_value());
        // The 1 m row needs AtLeast: a plain subtraction could round to just inside the radius and
        // turn the expected miss into a hit.
        const Vector3 point =
            row.distance < 1.0f ? *breast - Vector3{row.distance, 0.0f, 0.0f} : AtLeast(*breast, 1.0f);
        dealer->OnProjectileHit(bullet, HitOn(ground, point));
        ASSERT_EQ(log.hits.size(), row.hit ? 1u : 0u);
        if (row.hit) {
            EXPECT_FLOAT_EQ(log.hits[0].value, Attack * 25.0f);
            EXPECT_EQ(log.hits[0].damageFlags, DamageFlags::None);
        }
    }
}

// The same arrangement as the assault fixture with the bazooka's dealer on the template, again
// added before a weapon is readied.
class BazookaTest : public Testing::KindsWorld {
protected:
    void SetUp() override {
        KindsWorld::SetUp();
        weaponTemplate->AddComponent<WeaponBazookaProjectileDamageDealer>();
    }
    BulletProjectile bullet;
};

// The multiplier is 1 up to the inner radius of 1 m and then grows evenly to 3 at 2.5 m. At 1.75 m
// the victim is (1.75 - 1) / (2.5 - 1) = 0.5 of the way, which gives 1 + 0.5 * 2 = 2. Unlike the
// assault bullet's radius, this reach includes its edge.
TEST_F(BazookaTest, OpponentsWithinTheReachAreLockedAndDamagedMoreTheFartherTheyStood) {
    struct Case {
        const char* name;
        float distance; // from the hit point to the pelvis; negative: just beyond the reach
        float multiplier;
    };
    const Case cases[] = {{"at 0.5 m", 0.5f, 1.0f},
                          {"at the inner radius", 1.0f, 1.0f},
                          {"halfway", 1.75f, 2.0f},
                          {"exactly at the reach", 2.5f, 3.0f},
                          {"just beyond", -2.5f, 0.0f}};
    Character::Hero* shooter = Fighter(1, 1, {0.0f, 0.0f, -20.0f});
    auto* dealer = ReadyWeapon(shooter)->GetController<WeaponBazookaProjectileDamageDealer>();
    ASSERT_NE(dealer, nullptr);
    std::uint8_t controller = 2;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Victims stand 8 m apart, more than three times the reach, so a later row's blast cannot
        // touch an earlier victim.
        Character::Hero* victim = Fighter(controller, 2, {8.0f * controller, 0.0f, 0.0f});
        ++controller;
        Testing::DamageLog log;
        log.Watch(victim);
        const Vector3 pelvis = victim->Body.Pelvis.trans->position();
        Vector3 point = AtLeast(pelvis, std::abs(row.distance));
        if (row.distance < 0.0f) {
            // One float further out than the point used for the reach itself, the smallest step
            // that must already miss.
            point.x = std::nextafter(point.x, -std::numeric_limits<float>::infinity());
        }
        // Kept so that a miss can be shown to leave the lock exactly as it was, not merely short.
        const float lockBefore = victim->Movement.disableUntil;
        dealer->OnProjectileHit(bullet, HitOn(nullptr, point));
        if (row.multiplier == 0.0f) {
            EXPECT_TRUE(log.hits.empty());
            EXPECT_EQ(victim->Movement.disableUntil, lockBefore);
            continue;
        }
        ASSERT_EQ(log.hits.size(), 1u);
        EXPECT_NEAR(log.hits[0].value, Attack * row.multiplier, 1e-5f);
        EXPECT_EQ(log.hits[0].damageType, Character::DamageType::PaintProjectile);
        EXPECT_EQ(log.hits[0].damageFlags, DamageFlags::None);
        // A lower bound only: the victim must be locked for at least 0.4 s from now, less a small
        // allowance for rounding.
        EXPECT_GE(victim->Movement.disableUntil, Engine::Time::time() + 0.4f - 1e-4f);
    }
}

// The hit point lies between opponent and teammate, who stand 1.2 m apart: 0.6 m from each along x
// and 0.3 m below the opponent's pelvis. Being spared is therefore a matter of team, not of
// distance.
TEST_F(BazookaTest, TheBlastThrowsOpponentsAndLooseObjectsByTheExplosionForceButSparesTeammates) {
    Character::Hero* shooter = Fighter(1, 1, {0.0f, 0.0f, -20.0f});
    Character::Hero* opponent = Fighter(2, 2, {0.0f, 0.0f, 0.0f});
    Character::Hero* teammate = Fighter(3, 1, {1.2f, 0.0f, 0.0f});
    auto* dealer = ReadyWeapon(shooter)->GetController<WeaponBazookaProjectileDamageDealer>();
    const Vector3 centre = opponent->Body.Pelvis.trans->position() + Vector3{0.6f, -0.3f, 0.0f};
    // A loose object in reach and its twin far away, thrown by the engine's own explosion of the settings.
    Engine::Rigidbody* loose = Probe(nullptr, centre + Vector3{0.0f, 0.8f, 1.5f});
    // Has the same offset from its own blast point as the loose object has from the hit point: 0.8
    // m up and 1.5 m along z, about 1.7 m away and so within the 2.5 m reach. The 100 m between
    // them keep the two blasts apart.
    Engine::Rigidbody* twin = Probe(nullptr, centre + Vector3{100.0f, 40.8f, 1.5f});
    Testing::DamageLog teammateLog;
    teammateLog.Watch(teammate);
    const float teammateLock = teammate->Movement.disableUntil;
    Step();
    // Velocities are taken just before the blast, so that the checks compare only what changed and
    // not any motion the bodies already had.
    const Vector3 teammateBefore = teammate->Body.Pelvis.rigid->velocity();
    const Vector3 opponentBefore = opponent->Body.Pelvis.rigid->velocity();

    dealer->OnProjectileHit(bullet, HitOn(nullptr, centre));
    twin->AddExplosionForce(10000.0f, centre + Vector3{100.0f, 40.0f, 0.0f}, 2.5f, 1.0f,
                            Engine::ForceMode::Force);
    // Exactly one fixed step after both explosions, so loose object and twin take up their forces
    // over the same time and their velocities can be compared directly.
    Engine::Application::Step(Engine::Time::fixedDeltaTime());

    EXPECT_NEAR((loose->velocity() - twin->velocity()).Magnitude(), 0.0f, 1e-3f);
    EXPECT_GT(loose->velocity().y, 0.0f) << "lifted: the blast's point sits 1 m lower";
    const Vector3 thrown = opponent->Body.Pelvis.rigid->velocity() - opponentBefore;
    EXPECT_GT(thrown.Magnitude(), 2.0f);
    EXPECT_LT(thrown.x, 0.0f) << "away from the hit point";
    EXPECT_TRUE(teammateLog.hits.empty());
    EXPECT_EQ(teammate->Movement.disableUntil, teammateLock);
    // The teammate's body may still stir a little, so it is held to a tenth of the opponent's
    // change: were the opponent thrown at 3 m/s, the teammate would have to stay under 0.3.
    EXPECT_LT((teammate->Body.Pelvis.rigid->velocity() - teammateBefore).Magnitude(),
              thrown.Magnitude() * 0.1f);
}

} // namespace
} // namespace Vorn::Gameplay::Weapons

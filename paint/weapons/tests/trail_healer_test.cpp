// The shot listeners that paint trails and heal: the ground trail from the launch to each hit (to the
// floor under a wall, nothing from a ledge, short and unpaid segments skipped, only while Active), and the
// teammate healer's health, ink and revive window.

#include "hero/BodyPartController.h"
#include "hero/DamageInfo.h"
#include "hero/StatusHandler.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "models/CatalogItem.h"
#include "models/SharedCatalog.h"
#include "paint/grid/PaintGrid.h"
#include "paint/grid/PaintGridManager.h"
#include "paint/grid/tests/TestGrids.h"
#include "paint/weapons/PaintWeaponSettingsProviders.h"
#include "paint/weapons/Projectile.h"
#include "paint/weapons/WeaponProjectileGroundTrailPainter.h"
#include "paint/weapons/WeaponProjectileTeammateHealer.h"
#include "paint/weapons/WeaponTargets.h"
#include "paint/weapons/tests/WeaponWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Weapons {
namespace {

using Engine::Vector3;

// Overrides nothing, so it serves only as a mode whose match status the tests set by hand.
class TrailModeOnly : public ModeManagerBase {
    ENGINE_TYPE("Tests.TrailModeOnly")
};

// Fills in the point, the normal and the collider; the other fields of the hit keep their
// defaults. The trail tests leave the collider null, while the healer tests pass a body part's.
Engine::RaycastHit HitAt(const Vector3& point, const Vector3& normal, Engine::Collider* collider = nullptr) {
    Engine::RaycastHit hit;
    hit.point = point;
    hit.normal = normal;
    hit.collider = collider;
    return hit;
}

class TrailTest : public Testing::WeaponWorld {
protected:
    void SetUp() override {
        WeaponWorld::SetUp();
        // The two weapons are added to the game's own catalogue entries and go in with them as one
        // update, which has to succeed before any weapon with these ids is made.
        auto catalog = Super::Testing::GameCatalog();
        // Each trail setting is JSON text held as a string inside the outer JSON, so its quotes
        // keep their backslashes even in a raw literal. Without them the inner quote would end the
        // outer string early.
        for (const auto& [id, trail] :
             {std::pair{"pw_trail", R"({\"radius\":0.3})"},
              std::pair{"pw_trail_paid", R"({\"radius\":0.3,\"inkConsumptionPerTrailMeter\":2})"}}) {
            Lumio::Shared::Models::CatalogItem entry;
            entry.id = id;
            entry.itemClass = "paint_weapon";
            entry.customData =
                std::string(R"({"rarity":"Common","settings":{"bullet":"{\"layerMask\":-1}",)") +
                R"("projectile_ground_trail":")" + trail + R"("}})";
            catalog.push_back(entry);
        }
        ASSERT_TRUE(Lumio::Shared::Models::SharedCatalog::Update(std::move(catalog)));
        auto* bullet = weaponTemplate->AddComponent<PaintWeaponBulletSettingsProvider>();
        // Both components go on the template, and the painter is pointed at the bullet settings
        // there, before Painter() makes a weapon from it.
        weaponTemplate->AddComponent<WeaponProjectileGroundTrailPainter>()->bulletSettings = bullet;
        // A strip of floor points every 0.25 m along z, and a wall's points above z = 6.
        std::vector<Vector3> points;
        std::vector<Vector3> normals;
        // The 41 floor points run from z = 0 to z = 40 * 0.25 = 10 m, all at x = 0 with normals
        // pointing up.
        for (int i = 0; i <= 40; ++i) {
            points.push_back({0.0f, 0.0f, 0.25f * static_cast<float>(i)});
            normals.push_back({0.0f, 1.0f, 0.0f});
        }
        // The eight wall points stand at z = 6 from y = 0.5 to y = 4 m and face back towards the
        // launch.
        for (int i = 1; i <= 8; ++i) {
            points.push_back({0.0f, 0.5f * static_cast<float>(i), 6.0f});
            normals.push_back({0.0f, 0.0f, -1.0f});
        }
        grid = Gameplay::Testing::GridOf(1, points, normals);
        Engine::GameObject::Create("paint")->AddComponent<Painting::PaintGridManager>();
        Engine::GameObject* object = Engine::GameObject::Create("mode");
        object->AddComponent<Netcode::NetworkIdentity>();
        mode = object->AddComponent<TrailModeOnly>();
        mode->SetEnabled(false);
        mode->SetMatchStatus(MatchStatus::Active);
    }
    // The id is written to the shared template first, because the weapon made afterwards takes its
    // settings from it. Each call uses up a controller number and places the hero at x = 4 * own +
    // 10, so the first stands at x = 14, well away from the strip at x = 0. It also replaces the
    // controller that Painted() and PaintedCount() look for.
    WeaponProjectileGroundTrailPainter* Painter(const std::string& id = "pw_trail") {
        weaponTemplate->GetComponent<PaintWeapon>()->id = id;
        const std::uint8_t own = nextController++;
        PaintWeapon* weapon = ReadyWeapon(HeroAt(own, 1, "h_dragon", {4.0f * own + 10.0f, 0.0f, 0.0f}));
        controller = WeaponTargets::OwnerRecord(weapon)->ControllerID();
        return weapon->GetController<WeaponProjectileGroundTrailPainter>();
    }
    /// Whether the point nearest `at` carries the shooter's paint.
    bool Painted(const Vector3& at) const {
        // A linear search by squared distance. On a tie the lower index stays, so a floor point
        // wins over a wall point. The grid must hold at least one point, since index 0 is taken
        // unchecked.
        std::size_t best = 0;
        for (std::size_t i = 1; i < grid->Data.points.size(); ++i) {
            if ((grid->Data.points[i] - at).SqrMagnitude() < (grid->Data.points[best] - at).SqrMagnitude()) {
                best = i;
            }
        }
        return grid->controllerValues[best] == controller;
    }
    // Counts floor and wall points alike, but only those of the latest painter's controller. Paint
    // left by an earlier painter under another number is not included.
    int PaintedCount() const {
        int count = 0;
        for (const std::uint8_t value : grid->controllerValues) {
            count += value == controller ? 1 : 0;
        }
        return count;
    }

    Painting::PaintGrid* grid = nullptr;
    TrailModeOnly* mode = nullptr;
    std::uint8_t controller = 0;
    std::uint8_t nextController = 1;
    // The painter keeps its ground points by the address of the projectile, so a test has to pass
    // this same object to the start, hit and end calls.
    BulletProjectile shot;
};

// The first segment runs from z = 0 to z = 3 and the second from that hit to z = 5. The point at z
// = 4 lies 1 m past the first hit, outside the 0.3 m radius, so only the second segment can paint
// it.
TEST_F(TrailTest, AHitPaintsFromTheGroundUnderTheLaunchToTheHitAndRicochetsContinueFromThere) {
    WeaponProjectileGroundTrailPainter* painter = Painter();
    shot.SetPosition({0.0f, 1.5f, 0.0f});
    painter->OnProjectileStart(shot);
    painter->OnProjectileHit(shot, HitAt({0.0f, 0.0f, 3.0f}, Vector3::up));
    EXPECT_TRUE(Painted({0.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Painted({0.0f, 0.0f, 3.0f}));
    EXPECT_FALSE(Painted({0.0f, 0.0f, 4.0f}));
    painter->OnProjectileHit(shot, HitAt({0.0f, 0.0f, 5.0f}, Vector3::up));
    EXPECT_TRUE(Painted({0.0f, 0.0f, 4.0f}));
    // Ending the shot drops its entry, so the map does not keep the address of a projectile that
    // is done.
    painter->OnProjectileEnd(shot);
    EXPECT_TRUE(painter->GroundPoints.empty());
}

// The hit is 1.5 m up the wall. A straight line to it from the floor at z = 3 would pass 1 m above
// the floor at z = 5, too high for the 0.3 m radius, so paint at z = 5 shows that the trail stayed
// on the floor.
TEST_F(TrailTest, AWallHitPaintsToTheFloorUnderItNotUpTheWall) {
    WeaponProjectileGroundTrailPainter* painter = Painter();
    shot.SetPosition({0.0f, 1.5f, 3.0f});
    painter->OnProjectileStart(shot);
    painter->OnProjectileHit(shot, HitAt({0.0f, 1.5f, 6.0f}, {0.0f, 0.0f, -1.0f}));
    EXPECT_TRUE(Painted({0.0f, 0.0f, 5.0f}));
    EXPECT_FALSE(Painted({0.0f, 2.5f, 6.0f}));
    EXPECT_FALSE(Painted({0.0f, 4.0f, 6.0f}));
}

TEST_F(TrailTest, SegmentsThatPaintNothing) {
    struct Case {
        const char* name;
        const char* weaponId;
        Vector3 launch;
        float ink;
        bool active;
        Vector3 firstHit;
    };
    // The short row starts above z = 2 and hits at z = 2.4, a segment of 0.4 m. The unpaid row is
    // long enough but has no ink for a trail that costs 2 per metre.
    const Case cases[] = {
        // Nothing within 2 m below: the trail starts 2 m above the launch, out of reach of the floor.
        {"from a ledge", "pw_trail", {0.0f, 4.0f, 0.0f}, 100.0f, true, {0.0f, 0.0f, 1.0f}},
        {"shorter than half a metre", "pw_trail", {0.0f, 1.0f, 2.0f}, 100.0f, true, {0.0f, 0.0f, 2.4f}},
        {"no ink to pay", "pw_trail_paid", {0.0f, 1.0f, 0.0f}, 0.0f, true, {0.0f, 0.0f, 3.0f}},
        {"match not Active", "pw_trail", {0.0f, 1.0f, 0.0f}, 100.0f, false, {0.0f, 0.0f, 3.0f}}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // A new painter per row means a new controller number, so paint from an earlier row cannot
        // spoil this row's count.
        WeaponProjectileGroundTrailPainter* painter = Painter(row.weaponId);
        painter->paintWeapon->SetInk(row.ink);
        mode->SetMatchStatus(row.active ? MatchStatus::Active : MatchStatus::Preparation);
        shot.SetPosition(row.launch);
        painter->OnProjectileStart(shot);
        // Read between start and hit. The lookup with at() also requires the start to have
        // recorded a point, even in the row where the match is not Active.
        const Vector3 before = painter->GroundPoints.at(&shot);
        painter->OnProjectileHit(shot, HitAt(row.firstHit, Vector3::up));
        // Picks out the ledge row, the only launch above 2 m. Its trail comes down to a floor hit
        // at z = 1 and may paint there, so only the spot below the launch is checked, not the
        // whole grid.
        if (row.launch.y > 2.0f) {
            EXPECT_FALSE(Painted({row.launch.x, 0.0f, row.launch.z})) << "nothing under the ledge";
        } else {
            EXPECT_EQ(PaintedCount(), 0);
        }
        // A short segment and an unpaid one still move the trail on; an inactive match does not.
        EXPECT_EQ(painter->GroundPoints.at(&shot), row.active ? row.firstHit : before);
        // The weapon goes at once, not at the end of a frame, and the status returns to Active so
        // that the next row starts from the same conditions.
        Engine::Object::DestroyImmediate(painter->paintWeapon->gameObject());
        mode->SetMatchStatus(MatchStatus::Active);
    }
}

// Ink 4 at 2 per metre pays for 2 of the 6 metres. The point at z = 1.5 is inside that length, and
// the one at z = 3 is 1 m beyond its end, more than the radius.
TEST_F(TrailTest, PaintedLengthCostsInkAndIsCutToWhatTheInkPays) {
    WeaponProjectileGroundTrailPainter* painter = Painter("pw_trail_paid");
    painter->paintWeapon->SetInk(4.0f); // two metres at two per metre
    shot.SetPosition({0.0f, 1.0f, 0.0f});
    painter->OnProjectileStart(shot);
    painter->OnProjectileHit(shot, HitAt({0.0f, 0.0f, 6.0f}, Vector3::up));
    EXPECT_TRUE(Painted({0.0f, 0.0f, 1.5f}));
    EXPECT_FALSE(Painted({0.0f, 0.0f, 3.0f}));
    EXPECT_NEAR(painter->paintWeapon->Ink(), 0.0f, 0.5f);
}

class HealerTest : public Testing::WeaponWorld {
protected:
    void SetUp() override {
        WeaponWorld::SetUp();
        // Added with no settings set, so the amounts expected below are the healer's own defaults.
        weaponTemplate->AddComponent<WeaponProjectileTeammateHealer>();
    }
    // Gives the hit the breast's collider as well as its position, which ties it to one hero's
    // body.
    static Engine::RaycastHit OnBody(Character::Hero* hero) {
        return HitAt(hero->Body.Breast.trans->position(), Vector3::up, hero->Body.Breast.coll.Get());
    }
    BulletProjectile shot;
};

TEST_F(HealerTest, AHitHealsAHealthyTeammateAndRefillsItsInkButNotTheShooterOrAnOpponent) {
    Character::Hero* shooter = Dragon(1);
    Character::Hero* mate = Dragon(2);
    Character::Hero* opponent = HeroAt(3, 2, "h_dragon", {6.0f, 0.0f, 0.0f});
    auto* healer = ReadyWeapon(shooter)->GetController<WeaponProjectileTeammateHealer>();
    ASSERT_NE(healer, nullptr);
    struct Case {
        const char* name;
        Character::Hero* hero;
        float health; // as a share of the maximum
        float ink;
        float healthAfter;
        float inkAfter;
    };
    // A hit gives a tenth of the maximum health and 5 ink. Both are capped: 97 + 5 would be 102
    // but ends at 100, and full health stays full.
    const Case cases[] = {{"wounded teammate", mate, 0.5f, 50.0f, 0.6f, 55.0f},
                          {"teammate at full health", mate, 1.0f, 97.0f, 1.0f, 100.0f},
                          {"the shooter", shooter, 0.5f, 50.0f, 0.5f, 50.0f},
                          {"opponent", opponent, 0.5f, 50.0f, 0.5f, 50.0f}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row arms its hero with a weapon whose ink is watched, then destroys it. The healer
        // sits on the shooter's first weapon, which has to outlive the whole loop.
        PaintWeapon* weapon = ReadyWeapon(row.hero);
        Character::StatusHandler* status = row.hero->Status();
        const float most = static_cast<float>(status->maxHealth);
        status->SetHealth(row.health * most);
        weapon->SetInk(row.ink);
        healer->OnProjectileHit(shot, OnBody(row.hero));
        EXPECT_NEAR(status->Health(), row.healthAfter * most, 0.01f);
        EXPECT_NEAR(weapon->Ink(), row.inkAfter, 0.5f);
        Engine::Object::DestroyImmediate(weapon->gameObject());
    }
}

TEST_F(HealerTest, HitsOnAKnockedOutTeammateKeepItsReviveWindowOpenPastTheLatest) {
    Character::Hero* shooter = Dragon(1);
    Character::Hero* mate = Dragon(2);
    auto* healer = ReadyWeapon(shooter)->GetController<WeaponProjectileTeammateHealer>();
    Spawn<ModeEventsBase>(Template<ModeEventsBase>("hub"));
    Character::StatusHandler* status = mate->Status();
    // Knocked out with no attacker and zero damage. The assertion after it matters, because a
    // conscious teammate would be healed and the window never tested.
    status->KnockOut(Character::DamageInfo(nullptr, Character::DamageType::KnockOutCollider,
                                           Character::DamageFlags::None, 0.0f));
    ASSERT_EQ(status->GetHealthState(), Character::HealthState::Unconscious);
    // Each hit sets the end to the current time plus 0.2 s. Stepping between hits moves the time
    // on, so the expected end moves too and a window set only once would fail.
    for (int i = 0; i < 3; ++i) {
        healer->OnProjectileHit(shot, OnBody(mate));
        EXPECT_FLOAT_EQ(status->beingRevivedByTeammateUntil, Engine::Time::time() + 0.2f);
        Step();
    }
    // This end lies far past the current time plus 0.2 s, so a hit that simply assigned its own
    // end would cut the window short. The later of the two has to stay.
    const float later = status->beingRevivedByTeammateUntil + 5.0f;
    status->beingRevivedByTeammateUntil = later;
    healer->OnProjectileHit(shot, OnBody(mate));
    EXPECT_FLOAT_EQ(status->beingRevivedByTeammateUntil, later) << "never shortened";
}

} // namespace
} // namespace Vorn::Gameplay::Weapons

// The headless server's shooters: where they stay, which status updates fire, the projectile pool, the
// listeners' order, painting only while the match is Active, the seeded spread and volleys, and the looks'
// window on clients.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "match/ModeManagerBase.h"
#include "models/CatalogItem.h"
#include "models/SharedCatalog.h"
#include "netcode/NetworkIdentity.h"
#include "paint/grid/PaintGridManager.h"
#include "paint/grid/tests/TestGrids.h"
#include "paint/weapons/BucketRandomSampler.h"
#include "paint/weapons/PaintWeaponSettingsProviders.h"
#include "paint/weapons/WeaponAssaultStatus.h"
#include "paint/weapons/WeaponHeadlessProjectileShooter.h"
#include "paint/weapons/WeaponProjectileListener.h"
#include "paint/weapons/WeaponProjectileOriginProvider.h"
#include "paint/weapons/WeaponShotgunHeadlessProjectileShooter.h"
#include "paint/weapons/tests/WeaponWorld.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Weapons {
namespace {

using Engine::Vector3;

/// A mode manager that only holds a status; disabled, so it runs no match.
class StatusOnly : public ModeManagerBase {
    ENGINE_TYPE("Tests.ShooterStatusOnly")
};

// Two of these share one journal, so the order in which a shooter calls its listeners can be read
// from the lines. Without a journal it stays silent.
class RecordingListener : public WeaponProjectileListener {
    ENGINE_TYPE("Tests.RecordingProjectileListener")
public:
    int Order() const override { return order; }
    void OnProjectileStart(Projectile&) override { Note("start"); }
    void OnProjectileHit(Projectile&, Engine::RaycastHit) override { Note("hit"); }
    void OnProjectileEnd(Projectile&) override { Note("end"); }
    std::string name;
    int order = 0;
    std::vector<std::string>* journal = nullptr;

private:
    void Note(const std::string& what) {
        if (journal != nullptr) {
            journal->push_back(name + " " + what);
        }
    }
};

class ShooterTest : public Testing::WeaponWorld {
protected:
    void SetUp() override {
        WeaponWorld::SetUp();
        // Set before any weapon is copied from the template, because the headless shooter stays on
        // a weapon only when the process runs without graphics.
        Engine::Application::SetCommandLine({"vorn-server", "-batchmode"});
        auto catalog = Super::Testing::GameCatalog();
        Lumio::Shared::Models::CatalogItem entry;
        entry.id = "pw_test";
        entry.itemClass = "paint_weapon";
        // A fast shot that meets everything, and a volley of six.
        entry.customData =
            R"({"rarity":"Common","settings":{)"
            R"("bullet":"{\"velocity\":40,\"layerMask\":-1,\"minRaycastInterval\":0.2,\"maxDistance\":50}",)"
            R"("projectile_origin":"{\"paintingSpread\":{\"horizontal\":5,\"vertical\":3}}",)"
            R"("shotgun":"{\"spreadRadius\":2,\"projectilesPerShot\":6}"}})";
        // At 40 m/s the 50 m limit is reached after 1.25 s, which bounds how long the tests below
        // wait for a shot to end.
        catalog.push_back(entry);
        ASSERT_TRUE(Lumio::Shared::Models::SharedCatalog::Update(std::move(catalog)));

        auto* shots = weaponTemplate->AddComponent<WeaponAssaultStatus>();
        auto* bullet = weaponTemplate->AddComponent<PaintWeaponBulletSettingsProvider>();
        auto* paint = weaponTemplate->AddComponent<PaintWeaponProjectilePaintSettingsProvider>();
        auto* volley = weaponTemplate->AddComponent<PaintWeaponShotgunSettingsProvider>();
        // Has to exist before Shooter is called, which stores this pointer as the shooter's origin
        // provider.
        muzzleTemplate = weaponTemplate->AddComponent<WeaponProjectileOriginProvider>();
        muzzleTemplate->status = shots;
        muzzleTemplate->originTransform = weaponTemplate->transform();
        // The orders differ, so the expected sequence is fixed: 10 is heard before 50.
        for (const auto& [name, order] : {std::pair{"late", 50}, std::pair{"early", 10}}) {
            auto* listener = weaponTemplate->AddComponent<RecordingListener>();
            listener->name = name;
            listener->order = order;
            listener->journal = &journal;
        }
        shooterTemplate = Shooter(shots, bullet, paint);
        volleyTemplate = nullptr;
        (void)volley;
    }
    WeaponHeadlessProjectileShooter* Shooter(WeaponAssaultStatus* shots,
                                             PaintWeaponBulletSettingsProvider* bullet,
                                             PaintWeaponProjectilePaintSettingsProvider* paint,
                                             bool volley = false) {
        // Both kinds are handled through the base type, and only the shotgun gets volley settings.
        // Its settings provider must already be on the template, since it is fetched from there.
        WeaponHeadlessProjectileShooter* shooter =
            volley ? weaponTemplate->AddComponent<WeaponShotgunHeadlessProjectileShooter>()
                   : weaponTemplate->AddComponent<WeaponHeadlessProjectileShooter>();
        shooter->status = shots;
        shooter->bulletSettings = bullet;
        shooter->paintSettings = paint;
        shooter->originProvider = muzzleTemplate;
        if (volley) {
            dynamic_cast<WeaponShotgunHeadlessProjectileShooter*>(shooter)->settings =
                weaponTemplate->GetComponent<PaintWeaponShotgunSettingsProvider>();
        }
        return shooter;
    }
    /// One status update from the authority with the given barrel bits, aimed from `origin` at `aim`.
    void Fire(PaintWeapon* weapon, std::uint8_t bits, const Vector3& origin = {0, 2, 0},
              const Vector3& aim = {0, 0, 4}) {
        // The message is that of the copied weapon in play, not of the template.
        auto* shots = weapon->GetController<WeaponAssaultStatus>();
        shots->MessageToSend.status = bits;
        shots->MessageToSend.origin = origin;
        shots->MessageToSend.position = aim;
        Step();
        // Each step with a barrel bit set fires again, so the bit is cleared after one step. The
        // second step then sends the cleared status, and a later Fire counts as a new shot.
        shots->MessageToSend.UnsetAllBits();
        Step();
    }
    StatusOnly* Mode(MatchStatus status) {
        Engine::GameObject* object = Engine::GameObject::Create("mode");
        object->AddComponent<Netcode::NetworkIdentity>();
        auto* mode = object->AddComponent<StatusOnly>();
        mode->SetEnabled(false);
        mode->SetMatchStatus(status);
        return mode;
    }

    // These point at components of the template. The tests fetch the ones that actually fire from
    // each copied weapon.
    WeaponProjectileOriginProvider* muzzleTemplate = nullptr;
    WeaponHeadlessProjectileShooter* shooterTemplate = nullptr;
    WeaponHeadlessProjectileShooter* volleyTemplate = nullptr;
    std::vector<std::string> journal;
};

TEST_F(ShooterTest, TheHeadlessShooterStaysOnlyOnAHeadlessServer) {
    for (const bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "with graphics");
        // Replaced before the weapon is made, since the choice falls when the weapon comes to
        // life.
        Engine::Application::SetCommandLine(headless ? std::vector<std::string>{"vorn-server", "-batchmode"}
                                                     : std::vector<std::string>{"vorn-client"});
        // The second pass uses another id and stands 4 m away, because the first hero is still in
        // the world.
        PaintWeapon* weapon =
            ReadyWeapon(HeroAt(headless ? 1 : 2, 1, "h_dragon", {headless ? 0.0f : 4.0f, 0, 0}));
        EXPECT_EQ(weapon->GetController<WeaponHeadlessProjectileShooter>() != nullptr, headless);
    }
}

TEST_F(ShooterTest, OnlyItsOwnBarrelsBitFiresAndListenersHearLowestOrderFirst) {
    PaintWeapon* weapon = ReadyWeapon(Dragon());
    auto* shooter = weapon->GetController<WeaponHeadlessProjectileShooter>();
    ASSERT_NE(shooter, nullptr);
    // 0x02 is bit 1, the second barrel, while this shooter answers to bit 0. An empty pool shows
    // that no projectile was even made for it.
    Fire(weapon, 0x02);
    EXPECT_TRUE(shooter->Projectiles.empty()) << "barrel 1 is another muzzle's";
    Fire(weapon, 0x01);
    ASSERT_EQ(shooter->Projectiles.size(), 1u);
    // Waits for the flight to end, so the journal holds the complete sequence of start, hit and
    // end. The size was asserted first because the condition reads the first projectile.
    ASSERT_TRUE(StepUntil([&] { return !shooter->Projectiles[0]->IsStarted; }, 60));
    EXPECT_EQ(journal, (std::vector<std::string>{"early start", "late start", "early hit", "late hit",
                                                 "early end", "late end"}));
}

TEST_F(ShooterTest, ProjectilesInFlightGrowThePoolAndEndedOnesAreReusedInOrder) {
    PaintWeapon* weapon = ReadyWeapon(Dragon());
    auto* shooter = weapon->GetController<WeaponHeadlessProjectileShooter>();
    auto* shots = weapon->GetController<WeaponAssaultStatus>();
    // Up into the sky: nothing to meet before the 50 m limit.
    shots->MessageToSend.origin = {0, 2, 0};
    shots->MessageToSend.position = {0, 60, 0};
    // The bit stays set over the five steps below, so each brings another shot. None has ended by
    // then, so no projectile can be reused and the pool grows to five.
    shots->MessageToSend.SetWeaponBit(0);
    for (int i = 0; i < 5; ++i) {
        Step();
    }
    shots->MessageToSend.UnsetAllBits();
    EXPECT_EQ(shooter->Projectiles.size(), 5u) << "one per frame with the bit, each still in flight";
    // All five have to land before the next shot, otherwise the pool would have reason to look
    // beyond its first entry.
    ASSERT_TRUE(StepUntil(
        [&] {
            return std::none_of(shooter->Projectiles.begin(), shooter->Projectiles.end(),
                                [](const auto& p) { return p->IsStarted; });
        },
        100));
    // Kept to show that the very same object flies again and was not replaced by a new one in the
    // first place of the pool.
    const BulletProjectile* first = shooter->Projectiles[0].get();
    Fire(weapon, 0x01, {0, 2, 0}, {0, 60, 0});
    EXPECT_EQ(shooter->Projectiles.size(), 5u);
    EXPECT_TRUE(first->IsStarted) << "the first ended one flies again";
}

TEST_F(ShooterTest, AHitPaintsTheGridsOnlyWhileTheMatchIsActiveButListenersAlwaysHearIt) {
    // Three nodes lie within half a metre of the point aimed at, (0, 0, 4), and one lies far off
    // at 10 m.
    Gameplay::Testing::GridOf(1, {{0, 0, 3.5f}, {0, 0, 4}, {0, 0, 4.5f}, {0, 0, 10}});
    auto* painting = Engine::GameObject::Create("paint")->AddComponent<Painting::PaintGridManager>();
    (void)painting;
    StatusOnly* mode = Mode(MatchStatus::Preparation);
    PaintWeapon* weapon = ReadyWeapon(Dragon());
    auto* shooter = weapon->GetController<WeaponHeadlessProjectileShooter>();
    // Painted nodes are counted per controller, so the id is taken from the player who owns this
    // shooter.
    const std::uint8_t controller = shooter->playerData->ControllerID();
    // Preparation goes first. Nothing in the loop clears the grid, so nodes painted while Active
    // would still count in a later pass and hide the difference.
    for (const bool active : {false, true}) {
        SCOPED_TRACE(active ? "Active" : "Preparation");
        mode->SetMatchStatus(active ? MatchStatus::Active : MatchStatus::Preparation);
        // Painting depends on the current mode's status, so this makes sure the status just set
        // belongs to the mode in force.
        ASSERT_EQ(ModeManagerBase::Inst(), mode);
        // Drops the lines of setup and of the earlier pass, so the count of hits below is that of
        // this one shot.
        journal.clear();
        Fire(weapon, 0x01);
        ASSERT_TRUE(StepUntil([&] { return !shooter->Projectiles.back()->IsStarted; }, 60));
        // Exactly one hit in both passes: the match status holds back the paint, not the
        // listeners.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "early hit"), 1);
        EXPECT_EQ(Painting::PaintGridManager::GetTotalNodeCountByControllerId(controller) > 0, active);
    }
}

TEST_F(ShooterTest, TheSpreadComesFromTheSeedAloneAndASeedOfZeroDrawsNothing) {
    PaintWeapon* weapon = ReadyWeapon(Dragon());
    auto* muzzle = weapon->GetController<WeaponProjectileOriginProvider>();
    auto* shots = weapon->GetController<WeaponAssaultStatus>();
    // Written straight into the received message, with no step in between, because the direction
    // is worked out from what was last received.
    shots->ReceivedMessage.SetWeaponBit(0);
    shots->ReceivedMessage.origin = {0, 1, 0};
    shots->ReceivedMessage.position = {0, 1, 10};
    // From (0, 1, 0) to (0, 1, 10) the aim is straight along z, so any other result comes from the
    // spread.
    const Vector3 base{0, 0, 1};

    // The generator is put in two different states before the same seed is used. Equal directions
    // then show that only the seed counts.
    Engine::Random::InitState(3);
    const Vector3 first = muzzle->GetOriginDirection(12345);
    Engine::Random::InitState(99);
    Engine::Random::Value(); // unrelated draws in between change nothing
    const Vector3 again = muzzle->GetOriginDirection(12345);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, muzzle->GetOriginDirection(54321));
    // Spreads of 5 and 3 degrees together give at most about 5.8 degrees off the aim, which stays
    // under the 6 allowed here.
    EXPECT_GT(Vector3::Dot(first, base), std::cos(6.0f * 3.14159265f / 180.0f)) << "within the spread";
    EXPECT_NE(first, base);

    // Taken once and compared after both calls below: one must not draw at all, the other draws
    // but has to restore what it found.
    const auto state = Engine::Random::GetState();
    EXPECT_EQ(muzzle->GetOriginDirection(0), base);
    EXPECT_EQ(Engine::Random::GetState(), state) << "seed 0 leaves the generator alone";
    muzzle->GetOriginDirection(777);
    EXPECT_EQ(Engine::Random::GetState(), state) << "a seeded section puts the state back";

    shots->ReceivedMessage.SetFocusBit(); // the focusing pair is zero: no spread, no draw
    EXPECT_EQ(muzzle->GetOriginDirection(12345), base);
}

TEST_F(ShooterTest, AVolleyIsTheSameOnEveryMachineAndNoneWithoutPellets) {
    // The shotgun shooter derives from this one, so with both on the weapon a lookup by the base
    // type could return the single-shot one. The swap is made on the template before any hero
    // copies it.
    Engine::Object::DestroyImmediate(shooterTemplate);
    Shooter(weaponTemplate->GetComponent<WeaponAssaultStatus>(),
            weaponTemplate->GetComponent<PaintWeaponBulletSettingsProvider>(),
            weaponTemplate->GetComponent<PaintWeaponProjectilePaintSettingsProvider>(), true);
    std::vector<std::vector<Vector3>> volleys;
    for (std::uint8_t controller : {1, 2}) {
        PaintWeapon* weapon =
            ReadyWeapon(HeroAt(controller, controller, "h_dragon", {3.0f * controller, 0, 0}));
        auto* volley = dynamic_cast<WeaponShotgunHeadlessProjectileShooter*>(
            weapon->GetController<WeaponHeadlessProjectileShooter>());
        ASSERT_NE(volley, nullptr);
        // The directions already have one slot per pellet of the settings before anything is
        // fired.
        ASSERT_EQ(volley->ProjectileDirections.size(), 6u);
        // A different state for each weapon, so equal volleys cannot come from the shared
        // generator happening to match.
        Engine::Random::InitState(controller); // whatever else the machine drew before
        // Origin and aim are the same for both weapons, though the heroes stand apart, so their
        // directions can be compared exactly.
        Fire(weapon, 0x01, {0, 2, 0}, {0, 2, 30});
        EXPECT_EQ(volley->Projectiles.size(), 6u);
        // Copied now, because the list is emptied further down.
        volleys.push_back(volley->ProjectileDirections);
        std::set<float> spread;
        for (const Vector3& direction : volley->ProjectileDirections) {
            spread.insert(direction.x);
            // A disc of 2 m at the 50 m limit: within about 2.3° of the aim.
            EXPECT_GT(direction.z, std::cos(2.5f * 3.14159265f / 180.0f));
        }
        EXPECT_GT(spread.size(), 1u) << "the pellets fan out";
        // With no directions left the shooter has no pellets to send. The same shot is fired again
        // and the pool must not grow.
        volley->ProjectileDirections.clear();
        const std::size_t before = volley->Projectiles.size();
        Fire(weapon, 0x01, {0, 2, 0}, {0, 2, 30});
        EXPECT_EQ(volley->Projectiles.size(), before);
    }
    // Exact equality, not nearness: both weapons have to draw the same numbers in the same order.
    EXPECT_EQ(volleys[0], volleys[1]);
}

TEST(BucketRandomSamplerTest, TheWindowReachesTheLastLooksAndHoldsForItsInterval) {
    // A fixed state makes the run repeatable, so the expectation that both offsets turn up does
    // not depend on luck.
    Engine::Random::InitState(5);
    BucketRandomSampler sampler;
    std::set<int> seen;
    std::set<int> offsets;
    for (int window = 0; window < 200; ++window) {
        // Windows are 2.5 s apart, while the draws within one cover only 0.4 s. The offset may
        // change between windows but must hold inside one.
        const float now = 2.5f * static_cast<float>(window);
        const int first = sampler.GetRandomIndex(4, now);
        offsets.insert(sampler.offset);
        for (int i = 0; i < 5; ++i) {
            const int index = sampler.GetRandomIndex(4, now + 0.1f * static_cast<float>(i));
            EXPECT_GE(index, sampler.offset);
            // A window is three indices wide. With four looks it can start at 0 or 1, giving 0 to
            // 2 or 1 to 3, so the last look is reachable only from the second start.
            EXPECT_LT(index, sampler.offset + 3);
            seen.insert(index);
        }
        seen.insert(first);
    }
    EXPECT_EQ(offsets, (std::set<int>{0, 1})) << "four looks, windows of three: both starts";
    EXPECT_TRUE(seen.contains(3)) << "the last look is worn too";
    // With nothing to choose from the result is -1, which callers must not use as an index.
    EXPECT_EQ(sampler.GetRandomIndex(0, 1000.0f), -1);
    BucketRandomSampler few;
    for (int i = 0; i < 20; ++i) {
        // Two looks are fewer than the window is wide, so the range has to shrink to what exists.
        // The calls are 3 s apart to give the sampler a chance to pick anew.
        EXPECT_LT(few.GetRandomIndex(2, static_cast<float>(i) * 3.0f), 2);
    }
}

} // namespace
} // namespace Vorn::Gameplay::Weapons

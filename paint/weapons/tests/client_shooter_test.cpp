// The shooters of machines that show the match: looks from the pool that step, follow and paint their
// shots, the pool growing only while shots are in flight at once, painting and splats only while the match is
// Active, the same splat on every client, volleys that paint as single shots do, and the same status bytes
// giving the same hits whichever shooter replays them. The seeded spreads and volleys are held to a committed
// file of their exact values.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "hero/TeamGraphics.h"
#include "match/ModeManagerBase.h"
#include "models/CatalogItem.h"
#include "models/SharedCatalog.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkReader.h"
#include "netcode/NetworkWriter.h"
#include "paint/grid/PaintGrid.h"
#include "paint/grid/PaintGridManager.h"
#include "paint/grid/ResourceObjectsPool.h"
#include "paint/grid/tests/TestGrids.h"
#include "paint/weapons/BulletProjectileVisualizer.h"
#include "paint/weapons/PaintWeaponSettingsProviders.h"
#include "paint/weapons/WeaponAssaultStatus.h"
#include "paint/weapons/WeaponClientProjectileShooter.h"
#include "paint/weapons/WeaponHeadlessProjectileShooter.h"
#include "paint/weapons/WeaponProjectileListener.h"
#include "paint/weapons/WeaponProjectileOriginProvider.h"
#include "paint/weapons/WeaponShotgunClientProjectileShooter.h"
#include "paint/weapons/WeaponShotgunHeadlessProjectileShooter.h"
#include "paint/weapons/tests/WeaponWorld.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Weapons {
namespace {

using Engine::Vector3;

// Runs shots through the client and the headless shooters and compares what comes of them, down to
// the bits. The fixture can put both shooters on the weapon template, and the command line in
// force when a weapon is readied decides which one stays. Shots start in two main ways: Fire sets
// MessageToSend and steps the authority, while Feed replays serialized bytes straight into the
// listeners, so two machines can be given the same input. Results are read from the shooter's
// projectiles, the object pools, the recorded hits and the paint grid. A committed text holds the
// exact seeded directions.
constexpr const char* BulletLook = "Prefabs/Paint/Projectiles/PaintBullet";
constexpr const char* GoldenFile = "paint/weapons/tests/shot_directions.golden";

/// A mode manager that only holds a status; disabled, so it runs no match.
class ClientStatusOnly : public ModeManagerBase {
    ENGINE_TYPE("Tests.ClientShooterStatusOnly")
};

std::string Bits(float value) {
    char text[16];
    // Takes the bits as they are, so no rounding hides a difference: 1.0f gives 3f800000, and 0
    // and -0 give different texts. Eight digits and the closing zero fit into the 16 characters.
    std::snprintf(text, sizeof text, "%08x", std::bit_cast<std::uint32_t>(value));
    return text;
}

std::string Bits(const Vector3& v) {
    return Bits(v.x) + " " + Bits(v.y) + " " + Bits(v.z);
}

/// Writes each hit it hears, to the bit, with the collider it met.
class HitRecorder : public WeaponProjectileListener {
    ENGINE_TYPE("Tests.ClientShooterHitRecorder")
public:
    void OnProjectileHit(Projectile&, Engine::RaycastHit hit) override {
        // Without a list the hit is dropped. With one, the collider's name comes first and ends at
        // the first space, which is where a later test cuts it off to see what was met.
        if (hits != nullptr) {
            const std::string what = hit.collider != nullptr ? hit.collider->gameObject()->name() : "?";
            hits->push_back(what + " " + Bits(hit.point) + " " + Bits(hit.normal));
        }
    }
    // Not owned. A recorder set up on the template comes along with the weapons made from it, and
    // they write to the same list.
    std::vector<std::string>* hits = nullptr;
};

class ClientShooterTest : public Testing::WeaponWorld {
protected:
    void SetUp() override {
        WeaponWorld::SetUp();
        // Set before a weapon is readied, so that shooters see a machine with graphics unless a
        // test calls Headless.
        Engine::Application::SetCommandLine({"vorn-client"});
        auto catalog = Super::Testing::GameCatalog();
        // One weapon entry beside the game's own. Its numbers return in the tests: grid size 1.5
        // and angle 120 on the looks, six pellets a volley, and the 50 m after which a shot into
        // the sky ends.
        Lumio::Shared::Models::CatalogItem entry;
        entry.id = "pw_test";
        entry.itemClass = "paint_weapon";
        // A fast shot that meets everything and bounces once, a wide paint, spreads and a volley of six.
        entry.customData =
            R"({"rarity":"Common","settings":{)"
            R"("bullet":"{\"velocity\":40,\"layerMask\":-1,\"minRaycastInterval\":0.2,\"maxDistance\":50,)"
            R"(\"ricochets\":{\"max\":1,\"layerMask\":-1,\"velocityMultiplier\":0.2}}",)"
            R"("projectile_paint":"{\"gridSize\":1.5,\"paintSize\":0.8,\"normalMaxAngle\":120}",)"
            R"("projectile_origin":"{\"paintingSpread\":{\"horizontal\":5,\"vertical\":3},)"
            R"(\"focusingSpread\":{\"horizontal\":1,\"vertical\":0.5}}",)"
            R"("shotgun":"{\"spreadRadius\":2,\"projectilesPerShot\":6}"}})";
        catalog.push_back(entry);
        ASSERT_TRUE(Lumio::Shared::Models::SharedCatalog::Update(std::move(catalog)));

        auto* shots = weaponTemplate->AddComponent<WeaponAssaultStatus>();
        auto* bullet = weaponTemplate->AddComponent<PaintWeaponBulletSettingsProvider>();
        auto* paint = weaponTemplate->AddComponent<PaintWeaponProjectilePaintSettingsProvider>();
        auto* volley = weaponTemplate->AddComponent<PaintWeaponShotgunSettingsProvider>();
        auto* muzzle = weaponTemplate->AddComponent<WeaponProjectileOriginProvider>();
        muzzle->status = shots;
        muzzle->originTransform = weaponTemplate->transform();
        weaponTemplate->AddComponent<HitRecorder>()->hits = &hits;
        (void)volley;
        (void)bullet;
        (void)paint;
    }
    // Resets global state: a material lookup installed by a test refers to that test's local
    // variables and must not be called after it, and the command line would otherwise carry over
    // to what runs next. The base comes last, in the reverse order of SetUp.
    void TearDown() override {
        Character::TeamGraphics::Reset();
        Engine::Application::SetCommandLine({});
        WeaponWorld::TearDown();
    }

    /// Puts both shooters of one kind on the template; each keeps itself only where it belongs.
    void Shooters(bool volley) {
        auto* shots = weaponTemplate->GetComponent<WeaponAssaultStatus>();
        auto* bullet = weaponTemplate->GetComponent<PaintWeaponBulletSettingsProvider>();
        auto* paint = weaponTemplate->GetComponent<PaintWeaponProjectilePaintSettingsProvider>();
        auto* muzzle = weaponTemplate->GetComponent<WeaponProjectileOriginProvider>();
        auto* pellets = weaponTemplate->GetComponent<PaintWeaponShotgunSettingsProvider>();
        // The volley types derive from the single-shot ones, so one pointer serves both and the
        // fields they share are set in one place.
        WeaponHeadlessProjectileShooter* headless =
            volley ? weaponTemplate->AddComponent<WeaponShotgunHeadlessProjectileShooter>()
                   : weaponTemplate->AddComponent<WeaponHeadlessProjectileShooter>();
        WeaponClientProjectileShooter* client =
            volley ? weaponTemplate->AddComponent<WeaponShotgunClientProjectileShooter>()
                   : weaponTemplate->AddComponent<WeaponClientProjectileShooter>();
        // Both shooters get the same status, settings and muzzle, so a difference between their
        // results has to come from the shooters.
        headless->status = client->status = shots;
        headless->bulletSettings = client->bulletSettings = bullet;
        headless->paintSettings = client->paintSettings = paint;
        headless->originProvider = client->originProvider = muzzle;
        client->projectileList = {BulletProjectileVisualizerResource(BulletLook)};
        if (volley) {
            dynamic_cast<WeaponShotgunHeadlessProjectileShooter*>(headless)->settings = pellets;
            dynamic_cast<WeaponShotgunClientProjectileShooter*>(client)->settings = pellets;
        }
    }
    static void Headless(bool headless) {
        // Takes effect for weapons readied afterwards, which is why tests call it before
        // ReadyWeapon.
        Engine::Application::SetCommandLine(headless ? std::vector<std::string>{"vorn-server", "-batchmode"}
                                                     : std::vector<std::string>{"vorn-client"});
    }
    /// Each authority frame with barrel 0 set fires one shot from `origin` at `aim`.
    void Fire(PaintWeapon* weapon, int frames, const Vector3& origin, const Vector3& aim) {
        auto* shots = weapon->GetController<WeaponAssaultStatus>();
        // Origin and aim are in place before the bit, since the next step sends whatever the
        // message holds.
        shots->MessageToSend.origin = origin;
        shots->MessageToSend.position = aim;
        shots->MessageToSend.SetWeaponBit(0);
        for (int i = 0; i < frames; ++i) {
            Step();
        }
        // The extra step sends the release, so the bit does not stay set in ReceivedMessage. Ten
        // frames therefore take eleven steps and give ten shots.
        shots->MessageToSend.UnsetAllBits();
        Step();
    }
    /// The status as a client reads it off the wire, handed to the weapon's listeners.
    static void Feed(PaintWeapon* weapon, const std::vector<std::uint8_t>& bytes) {
        auto* shots = weapon->GetController<WeaponAssaultStatus>();
        Netcode::NetworkReader reader(bytes);
        // Skips the authority's sending: the received message is overwritten in place and the
        // listeners hear it at once, so the shots have started when the call returns.
        shots->ReceivedMessage.Deserialize(reader);
        shots->RaiseOnStatusUpdated();
    }
    static std::vector<std::uint8_t> Bytes(std::uint8_t status, const Vector3& origin, const Vector3& aim) {
        AssaultWeaponStatusMessage message;
        message.status = status;
        message.origin = origin;
        message.position = aim;
        message.PrepareToSend(origin);
        Netcode::NetworkWriter writer;
        message.Serialize(writer);
        // A span only views the writer's memory, so the bytes are copied out before the writer
        // goes.
        const auto span = writer.ToSpan();
        return {span.begin(), span.end()};
    }
    ClientStatusOnly* Mode(MatchStatus status) {
        Engine::GameObject* object = Engine::GameObject::Create("mode");
        object->AddComponent<Netcode::NetworkIdentity>();
        auto* mode = object->AddComponent<ClientStatusOnly>();
        mode->SetEnabled(false);
        mode->SetMatchStatus(status);
        return mode;
    }
    static ResourceObjectsPool::Pool* PoolOf(const std::string& path) {
        auto& pools = ResourceObjectsPool::Inst()->Pools;
        // Uses find, since indexing the map would add an empty entry for a path that was merely
        // asked about. Null means that no pool exists yet.
        const auto found = pools.find(path);
        return found != pools.end() ? found->second.get() : nullptr;
    }
    static int Copies(const std::string& path) {
        const ResourceObjectsPool::Pool* pool = PoolOf(path);
        // Resting and handed-out copies together, so the number stays the same when a copy goes
        // back and grows when a new one is made.
        return pool == nullptr ? 0 : static_cast<int>(pool->Pool.size() + pool->Spawned.size());
    }
    static std::size_t Handed(const std::string& path) {
        const ResourceObjectsPool::Pool* pool = PoolOf(path);
        // Just the copies in use; once a copy returns it no longer counts, so differences of this
        // number have to be taken while the copies are still out.
        return pool == nullptr ? 0 : pool->Spawned.size();
    }
    static bool AllLanded(const std::vector<std::unique_ptr<BulletProjectile>>& projectiles) {
        // True for an empty list too, so the tests also check that something was fired, hit or
        // painted.
        return std::none_of(projectiles.begin(), projectiles.end(),
                            [](const auto& p) { return p->IsStarted; });
    }
    /// A wall ahead, a slanted board and the floor of the world: the same obstacles for every run.
    static void Arena() {
        struct Box {
            const char* name;
            Vector3 position;
            Vector3 size;
            Vector3 euler;
        };
        // The wall is 0.4 m thick around z = 9, so its near face lies at 8.8; the grid test puts
        // its wall points there and has to follow if the wall moves. The floor is not built here
        // but belongs to the world.
        for (const Box& box : {Box{"wall", {0, 3, 9}, {24, 6, 0.4f}, {}},
                               Box{"board", {-2.5f, 1.5f, 6}, {2, 3, 0.3f}, {0, 35, 0}}}) {
            Engine::GameObject* object = Engine::GameObject::Create(box.name);
            object->transform()->SetPosition(box.position);
            object->transform()->SetRotation(Engine::Quaternion::Euler(box.euler));
            object->AddComponent<Engine::BoxCollider>()->SetSize(box.size);
        }
    }

    std::vector<std::string> hits;
};

TEST_F(ClientShooterTest,
       OnlyTheClientShooterStaysWhereTheMatchIsShownAndOnlyTheHeadlessOneOnAHeadlessServer) {
    Shooters(false);
    for (const bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "with graphics");
        // The mode comes first: the weapon sheds one of the two shooters as it is readied, and
        // GetController then finds just the other.
        Headless(headless);
        PaintWeapon* weapon =
            ReadyWeapon(HeroAt(headless ? 1 : 2, 1, "h_dragon", {headless ? 2.0f : 4.0f, 0, 0}));
        EXPECT_EQ(weapon->GetController<WeaponHeadlessProjectileShooter>() != nullptr, headless);
        EXPECT_EQ(weapon->GetController<WeaponClientProjectileShooter>() != nullptr, !headless);
    }
}

TEST_F(ClientShooterTest, TenQuickShotsGrowThePoolOfLooksAndLaterShotsReuseIt) {
    Shooters(false);
    PaintWeapon* weapon = ReadyWeapon(Dragon());
    auto* shooter = weapon->GetController<WeaponClientProjectileShooter>();
    ASSERT_NE(shooter, nullptr);
    // Up into the sky: nothing to meet before the 50 m limit, so all ten are in flight at once.
    Fire(weapon, 10, {0, 2, 0}, {0, 60, 0});
    // Ten projectiles because none had ended when the next was fired; a shot that had landed would
    // have given its slot to a later one.
    EXPECT_EQ(shooter->Projectiles.size(), 10u);
    ASSERT_NE(PoolOf(BulletLook), nullptr);
    EXPECT_EQ(PoolOf(BulletLook)->Spawned.size(), 10u) << "one look per shot in flight";
    ASSERT_TRUE(StepUntil([&] { return AllLanded(shooter->Projectiles); }, 100));
    Step();
    EXPECT_EQ(PoolOf(BulletLook)->Pool.size(), 10u) << "every look went back when its flight ended";
    EXPECT_TRUE(PoolOf(BulletLook)->Spawned.empty());

    // Again ten in flight at once, the most the first round needed, so both counts stay at 10; an
    // eleventh would show a look or projectile that was not reused.
    Fire(weapon, 10, {0, 2, 0}, {0, 60, 0});
    EXPECT_EQ(Copies(BulletLook), 10) << "no new look for later shots";
    EXPECT_EQ(shooter->Projectiles.size(), 10u) << "nor a new projectile";
}

TEST_F(ClientShooterTest, ALookFollowsItsShotAndGoesBackToThePoolWhenItEnds) {
    Shooters(false);
    PaintWeapon* weapon = ReadyWeapon(Dragon());
    auto* shooter = weapon->GetController<WeaponClientProjectileShooter>();
    auto* shots = weapon->GetController<WeaponAssaultStatus>();
    shots->MessageToSend.origin = {0, 2, 0};
    shots->MessageToSend.position = {0, 60, 0};
    shots->MessageToSend.SetWeaponBit(0);
    Step();
    shots->MessageToSend.UnsetAllBits();
    // Read before another step, because the release that follows replaces the received message.
    const std::int32_t seed = shots->ReceivedMessage.Seed;
    ASSERT_EQ(PoolOf(BulletLook)->Spawned.size(), 1u);
    // The pointer stays usable after the flight, as the pool switches the look off and keeps it
    // instead of destroying it.
    auto* look = PoolOf(BulletLook)->Spawned[0]->GetComponent<BulletProjectileVisualizer>();
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->gameObject()->activeSelf());
    EXPECT_EQ(look->GetProjectile(), shooter->Projectiles[0].get());
    EXPECT_EQ(look->Seed(), seed);
    EXPECT_FLOAT_EQ(look->settings.gridSize, 1.5f) << "a single shot paints with the weapon's settings";
    Step();
    EXPECT_EQ(look->transform()->position(), shooter->Projectiles[0]->Position());
    ASSERT_TRUE(StepUntil([&] { return AllLanded(shooter->Projectiles); }, 100));
    // No further step lies between the end of the flight and these checks: switching off and
    // clearing projectile, seed and player belong to the same frame.
    EXPECT_FALSE(look->gameObject()->activeSelf());
    EXPECT_EQ(look->GetProjectile(), nullptr);
    EXPECT_EQ(look->Seed(), 0);
    EXPECT_EQ(look->GetPlayerData(), nullptr);
}

TEST_F(ClientShooterTest, OnlyItsBarrelsBitFiresAndAListenerJoiningLaterHearsTheNextShotsUntilItLeaves) {
    Shooters(false);
    PaintWeapon* weapon = ReadyWeapon(Dragon());
    auto* shooter = weapon->GetController<WeaponClientProjectileShooter>();
    // 0x02 sets bit 1 alone, while this shooter answers to bit 0. Feed raises the update at once,
    // so no step is needed to see that nothing was fired.
    Feed(weapon, Bytes(0x02, {0, 2, 0}, {0, 2, 9}));
    EXPECT_TRUE(shooter->Projectiles.empty()) << "barrel 1 is another muzzle's";

    std::vector<std::string> late;
    auto* joined = weapon->gameObject()->AddComponent<HitRecorder>();
    joined->hits = &late;
    weapon->AddController(*joined);
    Fire(weapon, 1, {0, 2, 0}, {0, 0, 6});
    ASSERT_TRUE(StepUntil([&] { return AllLanded(shooter->Projectiles); }, 60));
    EXPECT_FALSE(late.empty()) << "it hears the shots after it joined";

    weapon->RemoveController(*joined);
    late.clear();
    Fire(weapon, 1, {0, 2, 0}, {0, 0, 6});
    ASSERT_TRUE(StepUntil([&] { return AllLanded(shooter->Projectiles); }, 60));
    EXPECT_TRUE(late.empty()) << "and none once it left";
    EXPECT_FALSE(hits.empty()) << "the weapon's own listener still hears them";
}

TEST_F(ClientShooterTest, WithoutLooksAShotIsLoggedAndNotFired) {
    Shooters(false);
    weaponTemplate->GetComponent<WeaponClientProjectileShooter>()->projectileList.clear();
    PaintWeapon* weapon = ReadyWeapon(Dragon());
    Engine::Testing::LogCapture log;
    Fire(weapon, 1, {0, 2, 0}, {0, 0, 8});
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{"Projectile resource is null"});
    EXPECT_TRUE(weapon->GetController<WeaponClientProjectileShooter>()->Projectiles.empty());
}

TEST_F(ClientShooterTest, LooksPaintAndSplatOnlyWhileTheMatchIsActiveButListenersAlwaysHear) {
    // Three points lie within half a metre of (0, 0, 4), where the shot is aimed; the fourth at z
    // = 10 is far from it.
    Gameplay::Testing::GridOf(1, {{0, 0, 3.5f}, {0, 0, 4}, {0, 0, 4.5f}, {0, 0, 10}});
    Engine::GameObject::Create("paint")->AddComponent<Painting::PaintGridManager>();
    Shooters(false);
    ClientStatusOnly* mode = Mode(MatchStatus::Preparation);
    PaintWeapon* weapon = ReadyWeapon(Dragon());
    auto* shooter = weapon->GetController<WeaponClientProjectileShooter>();
    const std::uint8_t controller = weapon->Hero()->Character()->ControllerID();
    // Active comes last because painted points and splat copies add up over the loop: painted in
    // the first pass, they would still be there when the other two states expect none.
    for (const MatchStatus status : {MatchStatus::Preparation, MatchStatus::Finished, MatchStatus::Active}) {
        const bool active = status == MatchStatus::Active;
        SCOPED_TRACE(static_cast<int>(status));
        mode->SetMatchStatus(status);
        hits.clear();
        Fire(weapon, 1, {0, 2, 0}, {0, 0, 4});
        ASSERT_TRUE(StepUntil([&] { return AllLanded(shooter->Projectiles); }, 60));
        EXPECT_FALSE(hits.empty()) << "the shot still lands";
        EXPECT_EQ(Painting::PaintGridManager::GetTotalNodeCountByControllerId(controller) > 0, active);
        // Copies includes splats that have already gone back, so a splat that ended before this
        // line is still seen.
        EXPECT_EQ(Copies("Prefabs/Paint/Splats/PaintSplat") + Copies("Prefabs/Paint/Splats/PaintSplatWide") >
                      0,
                  active)
            << "a splat only where paint landed";
    }
}

TEST_F(ClientShooterTest, TwoClientsShowingTheSameShotPickTheSameSplat) {
    Gameplay::Testing::GridOf(1, {{0, 0, 0}});
    Engine::GameObject::Create("paint")->AddComponent<Painting::PaintGridManager>();
    Mode(MatchStatus::Active);
    PaintWeapon* weapon = ReadyWeapon(Dragon());
    PlayerData* player = dynamic_cast<PlayerData*>(weapon->Hero()->Character()->Data());
    std::set<std::string> picked;
    for (const std::int32_t seed : {1, 2, 3, 17, 99, -40, 12345, 7777777}) {
        SCOPED_TRACE(seed);
        std::vector<std::string> choices;
        // Two looks at once, as two machines hold them.
        std::vector<BulletProjectileVisualizer*> looks;
        for (int machine = 0; machine < 2; ++machine) {
            looks.push_back(ResourceObjectsPool::Inst()->Get<BulletProjectileVisualizer>(BulletLook));
            ASSERT_NE(looks.back(), nullptr);
        }
        // Sized once and not grown, since the looks hold pointers to its elements.
        std::vector<BulletProjectile> projectiles(2);
        for (int machine = 0; machine < 2; ++machine) {
            // For seed 1 the two machines start the global generator at 31 and 32, so a choice
            // drawn from it could differ; matching choices show that the shot's seed decides. The
            // largest seed times 31 is 241111087, well within 32 bits.
            Engine::Random::InitState(seed * 31 + machine); // each machine drew other numbers before
            BulletProjectileVisualizer* look = looks[static_cast<std::size_t>(machine)];
            BulletProjectile& projectile = projectiles[static_cast<std::size_t>(machine)];
            look->SetUp(player);
            look->SetSeed(seed);
            look->SetProjectile(&projectile);
            projectile.Start({0, 1, 0}, {0, -1, 0}, 0.0f);
            // Both counts are taken before the hit, as a splat of the other machine may still be
            // out; the one that rises names the look that was picked.
            const std::size_t before = Handed("Prefabs/Paint/Splats/PaintSplat");
            const std::size_t beforeWide = Handed("Prefabs/Paint/Splats/PaintSplatWide");
            Engine::RaycastHit hit;
            hit.point = {0, 0, 0};
            hit.normal = {0, 1, 0};
            look->OnProjectileHit(projectile, hit);
            const bool splat = Handed("Prefabs/Paint/Splats/PaintSplat") > before;
            const bool wide = Handed("Prefabs/Paint/Splats/PaintSplatWide") > beforeWide;
            ASSERT_NE(splat, wide) << "one splat per hit";
            choices.push_back(splat ? "splat" : "wide");
        }
        for (int machine = 0; machine < 2; ++machine) {
            // These flights are ended by hand, so that the looks let go of projectiles that are
            // destroyed at the end of this pass.
            looks[static_cast<std::size_t>(machine)]->OnProjectileEnd(
                projectiles[static_cast<std::size_t>(machine)]);
        }
        EXPECT_EQ(choices[0], choices[1]);
        picked.insert(choices[0]);
        Engine::Application::StepFor(0.2f, Frame); // the splats end and go back to their pools
    }
    EXPECT_EQ(picked.size(), 2u) << "the seeds pick both looks of the list";
}

TEST_F(ClientShooterTest, AVolleysPelletsFlyTheHeadlessDirectionsAndPaintWithTheWeaponsSettings) {
    Shooters(true);
    std::vector<std::vector<Vector3>> volleys;
    for (const bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "client");
        Headless(headless);
        const std::uint8_t controller = headless ? 1 : 2;
        PaintWeapon* weapon = ReadyWeapon(HeroAt(controller, 1, "h_dragon", {3.0f * controller, 0, 0}));
        // The global generator starts at 1 for one run and 2 for the other, so equal directions
        // cannot come from equal draws of it.
        Engine::Random::InitState(controller);
        Feed(weapon, Bytes(0x01, {0, 2, 0}, {0, 2, 30}));
        if (headless) {
            volleys.push_back(dynamic_cast<WeaponShotgunHeadlessProjectileShooter*>(
                                  weapon->GetController<WeaponHeadlessProjectileShooter>())
                                  ->ProjectileDirections);
            continue;
        }
        auto* volley = dynamic_cast<WeaponShotgunClientProjectileShooter*>(
            weapon->GetController<WeaponClientProjectileShooter>());
        ASSERT_NE(volley, nullptr);
        volleys.push_back(volley->ProjectileDirections);
        const std::int32_t seed = weapon->GetController<WeaponAssaultStatus>()->ReceivedMessage.Seed;
        // Counted right after Feed, with no step between, so the six pellets are still in flight.
        ASSERT_EQ(PoolOf(BulletLook)->Spawned.size(), 6u);
        std::set<std::int32_t> seeds;
        for (const auto& copy : PoolOf(BulletLook)->Spawned) {
            const auto* pellet = copy->GetComponent<BulletProjectileVisualizer>();
            EXPECT_FLOAT_EQ(pellet->settings.gridSize, 1.5f) << "the weapon's paint, not the look's own";
            EXPECT_FLOAT_EQ(pellet->settings.normalMaxAngle, 120.0f);
            seeds.insert(pellet->Seed());
        }
        // The pellets' seeds run on from the shot's by their place, 20 for the first to 25 for the
        // sixth, so each can pick its own splat while two clients still agree. Sets are compared,
        // so the order of the looks does not matter.
        EXPECT_EQ(seeds,
                  (std::set<std::int32_t>{seed + 20, seed + 21, seed + 22, seed + 23, seed + 24, seed + 25}));
    }
    EXPECT_EQ(volleys[0], volleys[1]);
}

TEST_F(ClientShooterTest, TheSameStatusBytesGiveTheSameHitsOnAHeadlessServerAndOnAClient) {
    Arena();
    Shooters(false);
    // Aims across the wall and the board; each its own seed, so each its own spread.
    const std::vector<std::pair<Vector3, Vector3>> shots{
        {{0, 2, 0}, {0, 2, 9}},     {{0, 2, 0}, {-2.5f, 1.5f, 6}}, {{0, 1, 0}, {3, 4, 9}},
        {{0, 3, 0}, {-6, 0.5f, 9}}, {{0, 2, 0}, {0, 0, 5}},        {{1, 2, 0}, {-3, 2, 7}}};
    std::vector<std::vector<std::string>> runs;
    for (const bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "client");
        Headless(headless);
        const std::uint8_t controller = headless ? 1 : 2;
        // Both heroes stand behind the muzzle points, at x -11 and -14 and z -4. Shots start from
        // the origin in the status, so the different places do not change them.
        PaintWeapon* weapon =
            ReadyWeapon(HeroAt(controller, 1, "h_dragon", {-8.0f - 3.0f * controller, 0, -4}));
        // The recorder's list is shared by both runs and has to be emptied between them.
        hits.clear();
        for (const auto& [origin, aim] : shots) {
            // Each pair is fired twice, unfocused and with the focus bit of 0x81, so both spreads
            // are used: 6 pairs give 12 shots a run.
            for (const std::uint8_t status : {std::uint8_t{0x01}, std::uint8_t{0x81}}) {
                Feed(weapon, Bytes(status, origin, aim));
                Step();
            }
        }
        const auto& projectiles = headless
                                      ? weapon->GetController<WeaponHeadlessProjectileShooter>()->Projectiles
                                      : weapon->GetController<WeaponClientProjectileShooter>()->Projectiles;
        ASSERT_TRUE(StepUntil([&] { return AllLanded(projectiles); }, 100));
        // Bullets in flight together are stepped in each shooter's own order (its pool's), so hits of one
        // step may come in another order; each hit itself is the same to the bit.
        std::sort(hits.begin(), hits.end());
        runs.push_back(hits);
    }
    // 12 shots mean at least 12 lines; this also rules out that two empty lists are found equal.
    ASSERT_GE(runs[0].size(), 2 * shots.size()) << "every shot lands at least once";
    EXPECT_EQ(runs[0], runs[1]);
    std::set<std::string> met;
    for (const std::string& hit : runs[0]) {
        met.insert(hit.substr(0, hit.find(' ')));
    }
    EXPECT_EQ(met, (std::set<std::string>{"wall", "board", "floor"})) << "bounces and falls included";
}

class ClientShooterGridTest : public ClientShooterTest, public ::testing::WithParamInterface<bool> {};

// What a headless authority paints from a status is what a client showing the match paints from the same
// bytes, at every point of the floor and the wall, for single shots and for volleys.
TEST_P(ClientShooterGridTest, TheSameStatusBytesPaintTheSameGridOnAHeadlessServerAndOnAClient) {
    const bool volley = GetParam();
    Arena();
    std::vector<Vector3> points;
    std::vector<Vector3> normals;
    // 33 columns of 18 floor points and 11 wall points make 957 points, half a metre apart. The
    // floor stops at z = 8.5, before the wall's face at 8.8, and 1e-3 keeps the last value of a
    // loop in should a sum end slightly high.
    for (float x = -8.0f; x <= 8.0f + 1e-3f; x += 0.5f) {
        for (float z = 0.0f; z <= 8.5f + 1e-3f; z += 0.5f) {
            points.push_back({x, 0.0f, z});
            normals.push_back({0.0f, 1.0f, 0.0f});
        }
        for (float y = 0.5f; y <= 5.5f + 1e-3f; y += 0.5f) {
            points.push_back({x, y, 8.8f});
            normals.push_back({0.0f, 0.0f, -1.0f});
        }
    }
    Painting::PaintGrid* grid = Gameplay::Testing::GridOf(1, points, normals);
    Engine::GameObject::Create("paint")->AddComponent<Painting::PaintGridManager>();
    Mode(MatchStatus::Active);
    Shooters(volley);
    const std::vector<std::pair<Vector3, Vector3>> shots{
        {{0, 2, 0}, {0, 2, 9}},     {{0, 2, 0}, {-2.5f, 1.5f, 6}}, {{0, 1, 0}, {3, 4, 9}},
        {{0, 3, 0}, {-6, 0.5f, 9}}, {{0, 2, 0}, {0, 0, 5}},        {{1, 2, 0}, {-3, 2, 7}},
        {{-1, 2, 0}, {5, 0, 3}},    {{0, 2, 0}, {-7, 0, 8}}};
    std::vector<std::vector<std::uint8_t>> grids;
    for (const bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "client");
        Headless(headless);
        const std::uint8_t controller = headless ? 1 : 2;
        PaintWeapon* weapon =
            ReadyWeapon(HeroAt(controller, 1, "h_dragon", {-10.0f - 3.0f * controller, 0, -4}));
        // The second run must start on an unpainted grid. Both heroes are of team 1, so the values
        // painted by the two runs can be compared directly.
        std::fill(grid->teamValues.begin(), grid->teamValues.end(), std::uint8_t{0});
        for (const auto& [origin, aim] : shots) {
            for (const std::uint8_t status : {std::uint8_t{0x01}, std::uint8_t{0x81}}) {
                Feed(weapon, Bytes(status, origin, aim));
                Step();
            }
        }
        const auto& projectiles = headless
                                      ? weapon->GetController<WeaponHeadlessProjectileShooter>()->Projectiles
                                      : weapon->GetController<WeaponClientProjectileShooter>()->Projectiles;
        ASSERT_TRUE(StepUntil([&] { return AllLanded(projectiles); }, 100));
        grids.push_back(grid->teamValues);
    }
    // Makes sure that there is paint to compare; two grids left at 0 would match as well.
    const auto painted = std::count(grids[0].begin(), grids[0].end(), std::uint8_t{1});
    EXPECT_GT(painted, 50) << "the shots painted the floor and the wall";
    // Counts the points that differ, so a failure gives one number instead of two lists of 957
    // values.
    std::size_t differing = 0;
    for (std::size_t i = 0; i < grids[0].size(); ++i) {
        differing += grids[0][i] != grids[1][i] ? 1 : 0;
    }
    EXPECT_EQ(differing, 0u) << "of " << painted << " points painted";
}

INSTANTIATE_TEST_SUITE_P(Shots, ClientShooterGridTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& row) {
                             return std::string(row.param ? "Volleys" : "SingleShots");
                         });

TEST_F(ClientShooterTest, ARicochetsSecondHitPaintsWithoutASplatAndTooFastAHitShowsNone) {
    // Two points for each case, a row of its own.
    std::vector<Vector3> points;
    // Row r lies at z = 10 * r with points at x 0 and 6, far enough apart that a hit paints just
    // one of them, as the count of 2 after two hits shows.
    for (int row = 1; row <= 4; ++row) {
        points.push_back({0, 0, 10.0f * row});
        points.push_back({6, 0, 10.0f * row});
    }
    Gameplay::Testing::GridOf(1, points);
    Engine::GameObject::Create("paint")->AddComponent<Painting::PaintGridManager>();
    Mode(MatchStatus::Active);
    std::uint8_t controller = 0;
    struct Case {
        const char* name;
        float speed;
        float secondAfter; // seconds between the two hits
        int splats;
    };
    for (const Case& c :
         {Case{"bounce within 0.1 s", 40, 0.05f, 1}, Case{"two hits 0.15 s apart", 40, 0.15f, 2},
          Case{"faster than 9999", 10000, 0.15f, 0}, Case{"at 9999", 9999, 0.15f, 2}}) {
        SCOPED_TRACE(c.name);
        PlayerData* player = Player(++controller, 1, "h_dragon"); // a painter of its own for each case
        auto* look = ResourceObjectsPool::Inst()->Get<BulletProjectileVisualizer>(BulletLook);
        look->SetUp(player);
        look->SetSeed(5);
        BulletSettings fast;
        // A speed of 9999 still shows splats and 10000 does not, so the limit itself is allowed;
        // the paint is not affected by it.
        fast.velocity = c.speed;
        fast.maxDistance = 1e6f; // still in flight at the second hit, which the test makes itself
        BulletProjectile projectile(fast);
        look->SetProjectile(&projectile);
        projectile.Start({0, 1, 0}, {1, 0, 0}, 0.0f);
        const std::size_t before =
            Handed("Prefabs/Paint/Splats/PaintSplat") + Handed("Prefabs/Paint/Splats/PaintSplatWide");
        for (const float x : {0.0f, 6.0f}) {
            Engine::RaycastHit hit;
            // The controller number is also the row: the third case hits z = 30, and its count of
            // 2 holds nothing from earlier cases.
            hit.point = {x, 0, 10.0f * controller};
            hit.normal = {0, 1, 0};
            look->OnProjectileHit(projectile, hit);
            // The pause follows both hits, and the first one sets the gap between them: 0.05 s is
            // too soon for a second splat, 0.15 s is not.
            Engine::Application::Step(c.secondAfter);
        }
        EXPECT_EQ(Painting::PaintGridManager::GetTotalNodeCountByControllerId(controller), 2)
            << "both hits paint";
        EXPECT_EQ(Handed("Prefabs/Paint/Splats/PaintSplat") + Handed("Prefabs/Paint/Splats/PaintSplatWide") -
                      before,
                  static_cast<std::size_t>(c.splats));
        look->OnProjectileEnd(projectile);
        Engine::Application::StepFor(2.0f, Frame); // the splats end
    }
}

TEST_F(ClientShooterTest, ALookChangesItsMaterialOnlyWhenThePlayersTeamChanges) {
    std::vector<std::string> lookups;
    // Replaces the lookup and notes each request, so that a skipped one can be seen. It refers to
    // a local list, which is why TearDown resets the graphics.
    Character::TeamGraphics::Inst().materialLookup =
        [&](const Character::TeamGraphics::MaterialReference& reference, int team) {
            lookups.push_back(reference.id + " " + std::to_string(team));
            return Engine::Material::Create(reference.id + " " + std::to_string(team), nullptr);
        };
    PlayerData* blue = Player(1, 1, "h_dragon");
    PlayerData* red = Player(2, 2, "h_dragon");
    auto* look = ResourceObjectsPool::Inst()->Get<BulletProjectileVisualizer>(BulletLook);
    ASSERT_NE(look, nullptr);
    look->rend = look->gameObject()->AddComponent<Engine::MeshRenderer>();
    struct Use {
        PlayerData* player;
        std::vector<std::string> lookups;
    };
    // The same look is used three times, for teams 1, 2 and 2. The first two uses look a material
    // up; the third finds its team unchanged and asks for nothing.
    for (const Use& use : {Use{blue, {"paint_bullet 1"}}, Use{red, {"paint_bullet 2"}}, Use{red, {}}}) {
        lookups.clear();
        look->SetUp(use.player);
        EXPECT_EQ(lookups, use.lookups);
        EXPECT_EQ(look->TeamId(), use.player->TeamID());
    }
    EXPECT_EQ(look->rend->sharedMaterial()->name(), "paint_bullet 2");
}

/// The exact spreads and volley directions of fixed seeds, one line each, as the golden file holds them.
std::vector<std::string> ShotDirections(const WeaponProjectileOriginProvider& muzzle,
                                        WeaponAssaultStatus& shots,
                                        WeaponShotgunClientProjectileShooter& volley) {
    std::vector<std::string> lines;
    // Nine seeds in two modes give 18 lines, and four volleys of six pellets give 24 more, 42 in
    // all. A change to the seeds, their order or the pellet count changes what the golden file has
    // to hold.
    for (const bool focusing : {false, true}) {
        shots.ReceivedMessage.status = focusing ? 0x81 : 0x01;
        shots.ReceivedMessage.origin = {0, 1, 0};
        shots.ReceivedMessage.position = {2, 1.5f, 20};
        for (const std::int32_t seed : {0, 1, 2, 42, -7, 925465300, 751915, 685193, 2147483647}) {
            lines.push_back(std::string(focusing ? "focusing" : "painting") + " " + std::to_string(seed) +
                            " " + Bits(muzzle.GetOriginDirection(seed)));
        }
    }
    for (const std::int32_t seed : {0, 1, 42, 925465300}) {
        // The loop above ends with the focus bit set, so it is cleared for the volleys.
        shots.ReceivedMessage.status = 0x01;
        // Set directly, without PrepareToSend, which would put in a seed of its own.
        shots.ReceivedMessage.Seed = seed;
        volley.Shoot();
        for (std::size_t i = 0; i < volley.ProjectileDirections.size(); ++i) {
            lines.push_back("pellet " + std::to_string(seed) + " " + std::to_string(i) + " " +
                            Bits(volley.ProjectileDirections[i]));
        }
    }
    return lines;
}

TEST_F(ClientShooterTest, SpreadsAndVolleysOfFixedSeedsMatchTheCommittedValuesWhateverElseWasDrawn) {
    Shooters(true);
    PaintWeapon* weapon = ReadyWeapon(Dragon());
    auto* muzzle = weapon->GetController<WeaponProjectileOriginProvider>();
    auto* shots = weapon->GetController<WeaponAssaultStatus>();
    auto* volley = dynamic_cast<WeaponShotgunClientProjectileShooter*>(
        weapon->GetController<WeaponClientProjectileShooter>());
    ASSERT_NE(volley, nullptr);

    Engine::Random::InitState(5);
    const std::vector<std::string> first = ShotDirections(*muzzle, *shots, *volley);
    Engine::Random::InitState(6);
    Engine::Random::Value(); // unrelated draws between shots change nothing
    EXPECT_EQ(ShotDirections(*muzzle, *shots, *volley), first);

    // With the variable set, this run writes the values and then reads back its own, so the
    // comparison below tests the committed values only in runs without it. The stream closes at
    // the end of the block, before the file is opened for reading.
    if (std::getenv("VORN_WRITE_GOLDEN") != nullptr) {
        std::ofstream out(GoldenFile);
        for (const std::string& line : first) {
            out << line << "\n";
        }
    }
    std::ifstream in(GoldenFile);
    ASSERT_TRUE(in) << GoldenFile << " (run from the repository's root)";
    std::vector<std::string> golden;
    for (std::string line; std::getline(in, line);) {
        golden.push_back(line);
    }
    EXPECT_EQ(first, golden);
    // Seed 0 is the muzzle's own aim, drawn from nothing.
    const auto state = Engine::Random::GetState();
    shots->ReceivedMessage.status = 0x01;
    // ShotDirections left the origin at (0, 1, 0) and the aim at (2, 1.5, 20), so the direction
    // without spread is their difference (2, 0.5, 20) scaled to length 1.
    EXPECT_EQ(muzzle->GetOriginDirection(0), (Vector3{2, 0.5f, 20}).Normalized());
    EXPECT_EQ(Engine::Random::GetState(), state);
}

} // namespace
} // namespace Vorn::Gameplay::Weapons

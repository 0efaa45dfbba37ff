// The turret gun: its placement, its phases, whom it aims at, when its hits land and on whom, what a wall
// or an unknown organ index gives, the reuse of an idle turret, and the growth of the projectile pool.

#include "engine/physics/BoxCollider.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/Renderer.h"
#include "hero/AimDriver.h"
#include "hero/DamageInfo.h"
#include "hero/HeroRenderBones.h"
#include "hero/IMatchForHero.h"
#include "match/IMatchPresentation.h"
#include "netcode/NetworkWriter.h"
#include "netcode/RemoteCalls.h"
#include "supers/tests/SuperWorld.h"
#include "supers/turret/TurretGun.h"
#include "supers/turret/TurretGunController.h"
#include "supers/turret/TurretGunProjectile.h"
#include "supers/turret/TurretGunProperties.h"
#include "ui/TweenPlayer.h"
#include "ui/localization/LocalizedText.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

using Character::Hero;
using Engine::Vector3;
using PhysicsUtility::BodyOrgan;

// Adds the turret gun's helpers to the shared world of Super tests. A test usually builds the
// owner with Cat, places a turret with Use or Place, then advances frames with Step or StepUntil
// and reads the controller's state.
class TurretTest : public Testing::SuperWorld {
protected:
    // These settings are static and outlive a test, so one that ignored a hero, went headless or
    // installed a presentation would change the next one. They are reset before the base class
    // takes the world down.
    void TearDown() override {
        Character::AimDriver::IgnoredHeroes.clear();
        Character::Superpower::IsHeadless = false;
        IMatchPresentation::Reset();
        SuperWorld::TearDown();
    }

    // The bot flag is set on the player record before the hero is made from it, so the hero never
    // exists with the other value. The check on the gun catches a hero whose Super is not a turret
    // gun.
    Hero* Cat(std::uint8_t controller, std::uint8_t team, const Vector3& feet, bool bot = false) {
        PlayerData* record = Player(controller, team, "h_grumpy_cat");
        record->GetComponent<Gameplay::Testing::FixedBackend>()->bot = bot;
        Hero* hero = HeroAt(record, feet);
        EXPECT_NE(GunOf(hero), nullptr);
        return hero;
    }
    Hero* Enemy(std::uint8_t controller, std::uint8_t team, const Vector3& feet) {
        return HeroAt(controller, team, "h_alien", feet);
    }
    // Gives null when the hero's Super is of another type, so callers that dereference the result
    // need a hero made by Cat.
    static TurretGun* GunOf(const Hero* hero) { return dynamic_cast<TurretGun*>(SuperOf(hero)); }
    /// Charges the owner and presses its Super; the game time of the frame that used it.
    float Use(Hero* owner) {
        // A time is returned whether the use was accepted or refused. A caller tells the two apart
        // by the energy left or by the list of turrets.
        Charge(owner);
        Step();
        PressSuper(owner);
        return Engine::Time::time();
    }
    /// The player's turrets.
    static std::vector<TurretGunController*> TurretsOf(Hero* owner) {
        std::vector<TurretGunController*> found;
        // Turrets are matched by the net id of the owner's player record, not that of the hero, so
        // the owner must have a turret gun to read it from.
        const std::uint32_t record = GunOf(owner)->OwnerRecordNetId();
        for (TurretGunController* turret : TurretGunController::Spawned) {
            if (turret->PlayerNetId() == record) {
                found.push_back(turret);
            }
        }
        return found;
    }
    // Returns null if nothing was placed, and the failed expectation does not stop the test, so
    // callers assert on the pointer before using it.
    TurretGunController* Place(Hero* owner) {
        Use(owner);
        auto turrets = TurretsOf(owner);
        EXPECT_EQ(turrets.size(), 1u);
        return turrets.empty() ? nullptr : turrets.front();
    }
    static float Attack(Hero* owner) {
        return Character::IMatchForHero::Get().AttackValue(*owner->Character()->Data());
    }
    /// Damage the hero takes, with its game time.
    static std::vector<std::pair<float, float>>* Record(Hero* hero) {
        // The listener holds this raw pointer and is never removed, so the vector must outlive the
        // hero. Handing it to kept_ ensures that. Damage of other types is left out of the record.
        auto* hits = new std::vector<std::pair<float, float>>();
        hero->OnDamageReceived().Add([hits](const Networking::DamageReport& report) {
            if (report.type == static_cast<std::uint8_t>(Character::DamageType::Projectile)) {
                hits->emplace_back(Engine::Time::time(), report.value);
            }
        });
        kept_.emplace_back(hits);
        return hits;
    }
    // Changes the health state directly instead of dealing damage, so a test can pick the exact
    // frame in which the target drops out.
    static void KnockOut(Hero* hero) {
        hero->Character()->SetHealthState(Character::HealthState::Unconscious);
    }
    // The placement and blocked-shot tests both rely on the Environment layer counting as an
    // obstacle. The position is the centre of the box, so half of each size lies on either side.
    void Wall(const Vector3& centre, const Vector3& size) {
        Engine::GameObject* wall = Engine::GameObject::Create("wall");
        wall->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
        wall->transform()->SetPosition(centre);
        wall->AddComponent<Engine::BoxCollider>()->SetSize(size);
    }

private:
    // Each record sits behind its own pointer, so its address stays the same when this list grows
    // and the listeners can go on writing to it.
    static inline std::vector<std::unique_ptr<std::vector<std::pair<float, float>>>> kept_;
};

TEST_F(TurretTest, ClientCallsAndOrganIndices) {
    Netcode::NetworkWriter writer;
    Netcode::RemoteCalls::WriteArguments(writer, Vector3{1, 2, 3}, Engine::Quaternion::identity);
    // Seven floats of 4 bytes make 28, which leaves no room for a length or type tag in the
    // message.
    EXPECT_EQ(writer.ToArray().size(), 28u) << "three and four 32-bit floats";
    EXPECT_EQ(TurretGunController::BeginChannel, 0) << "the placement is reliable";

    // Index 0 and everything from 20 up mean no organ, and 19 is the last one in use. 255 is the
    // largest value a byte can carry, so whatever index arrives has a defined result.
    const std::vector<std::pair<int, BodyOrgan>> table{
        {0, BodyOrgan::None},       {2, BodyOrgan::Pelvis},        {11, BodyOrgan::Head},
        {17, BodyOrgan::RightHand}, {19, BodyOrgan::AnchorSphere}, {20, BodyOrgan::None},
        {25, BodyOrgan::None},      {255, BodyOrgan::None}};
    for (const auto& [index, organ] : table) {
        EXPECT_EQ(TurretGunController::OrganAt(static_cast<std::uint8_t>(index)), organ) << index;
    }
    EXPECT_EQ(TurretGunController::IndexOf(BodyOrgan::Breast), 10);
}

TEST(TurretTargetChoice, TheNearestWithinTheRadiusAndTheLaterOfEqualOnes) {
    // Distances are compared squared: the limit is 4.5 * 4.5 = 20.25, so 9 (a distance of 3) is
    // inside and 30 is outside. The limit itself still counts.
    const float radiusSqr = 4.5f * 4.5f;
    struct Case {
        const char* name;
        std::vector<float> sqrDistances;
        int chosen;
    };
    // An equal distance replaces the earlier choice. With {4, 9, 4}, index 0 is taken first, 9 is
    // farther and changes nothing, and the second 4 ties, so the answer is 2. With nothing in
    // reach it is -1.
    const std::vector<Case> cases{
        {"none", {}, -1},
        {"exactly at the radius", {4.5f * 4.5f}, 0},
        {"just beyond", {4.5f * 4.5f + 0.001f}, -1},
        {"the nearer", {9.0f, 4.0f, 16.0f}, 1},
        {"equal: the later", {9.0f, 9.0f}, 1},
        {"equal after a nearer one", {4.0f, 9.0f, 4.0f}, 2},
        {"the later beyond the radius does not count", {9.0f, 30.0f}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TurretGunController::NearestIndex(c.sqrDistances, radiusSqr), c.chosen) << c.name;
    }
}

TEST_F(TurretTest, PropertiesReadFromTheCatalogAndUnusableValuesFallBack) {
    Hero* owner = Cat(1, 1, {0, 0, 0});
    const TurretGunProperties& read = GunOf(owner)->Props;
    EXPECT_FLOAT_EQ(read.maxLifetime, 15.0f);
    EXPECT_FLOAT_EQ(read.fireRate, 0.5f);
    EXPECT_FLOAT_EQ(read.maxRadius, 4.5f);
    EXPECT_FLOAT_EQ(read.pitchAngleRange.min, -30.0f);

    // Zero, a negative number and NaN are three different ways to be unusable. NaN needs its own
    // case because each ordered comparison with it is false, so a plain test for "not above zero"
    // would let it through.
    TurretGunProperties props;
    props.projectileSpeed = 0.0f;
    props.fireRate = -1.0f;
    props.maxLifetime = std::numeric_limits<float>::quiet_NaN();
    // A usable value next to three bad ones shows that the fallback works field by field and does
    // not reset the whole set.
    props.damageValue = 2.0f;
    props.Sanitise();
    const TurretGunProperties defaults;
    EXPECT_FLOAT_EQ(props.projectileSpeed, defaults.projectileSpeed);
    EXPECT_FLOAT_EQ(props.fireRate, defaults.fireRate);
    EXPECT_FLOAT_EQ(props.maxLifetime, defaults.maxLifetime);
    EXPECT_FLOAT_EQ(props.damageValue, 2.0f);
}

TEST_F(TurretTest, PlacedAtTheFirstFreeOffsetAndRunsItsPhases) {
    Hero* owner = Cat(1, 1, {0, 0, 0});
    Enemy(2, 2, {4, 0, 0});
    const auto bones = Character::HeroRenderBones::Of(*owner);
    ASSERT_TRUE(bones);
    const float used = Use(owner);
    // The first offset is one unit along the breast bone's own forward axis. Only x and z are
    // compared with it, since the turret stands on the floor and not at chest height.
    const Vector3 expected = (*bones)[Character::HeroRenderBones::Breast]->TransformPoint({0, 0, 1});
    auto turrets = TurretsOf(owner);
    ASSERT_EQ(turrets.size(), 1u);
    TurretGunController* turret = turrets.front();
    EXPECT_NEAR(turret->transform()->position().x, expected.x, 0.1f);
    EXPECT_NEAR(turret->transform()->position().z, expected.z, 0.1f);
    EXPECT_NEAR(turret->transform()->position().y, 0.0f, 0.01f) << "on the floor";
    // A full charge is 100, so an accepted use costs 40.
    EXPECT_FLOAT_EQ(Energy(owner), 60.0f);
    EXPECT_EQ(turret->State(), TurretState::Starting);

    // Times count from the use: 0.6 s of starting, then 15 s of lifetime up to 15.6, then 0.6 s of
    // disabling up to 16.2. The tolerance of 0.06 s allows for one frame of 0.05 s, and 400 frames
    // are 20 s, enough for the longest phase.
    const std::vector<std::pair<TurretState, float>> phases{
        {TurretState::Active, 0.6f}, {TurretState::Disabling, 15.6f}, {TurretState::Idle, 16.2f}};
    for (const auto& [phase, at] : phases) {
        const TurretState state = phase; // a lambda may not capture a structured binding before C++20's fix
        ASSERT_TRUE(StepUntil([&] { return turret->State() == state; }, 400)) << int(state);
        EXPECT_NEAR(Engine::Time::time() - used, at, 0.06f) << int(state);
    }
}

TEST_F(TurretTest, ASecondUseWhileOneRunsIsRefusedAndTheIdleTurretIsReused) {
    Hero* owner = Cat(1, 1, {0, 0, 0});
    TurretGunController* turret = Place(owner);
    ASSERT_NE(turret, nullptr);
    // Use charges the owner again before pressing, so the energy is back at 100. An accepted press
    // would leave 60, which is how the refusal shows below.
    Use(owner);
    EXPECT_EQ(TurretsOf(owner).size(), 1u);
    EXPECT_FLOAT_EQ(Energy(owner), 100.0f) << "a refused use costs nothing";

    ASSERT_TRUE(StepUntil([&] { return turret->State() == TurretState::Idle; }, 400));
    Use(owner);
    ASSERT_EQ(TurretsOf(owner).size(), 1u);
    EXPECT_EQ(TurretsOf(owner).front(), turret) << "the same object";
    EXPECT_EQ(turret->State(), TurretState::Starting);
    EXPECT_FLOAT_EQ(Energy(owner), 60.0f);
}

TEST_F(TurretTest, NoGroundBelowAnyOffsetRefusesAtNoCost) {
    // The box reaches 1.3 to each side of the chest, beyond the offset of 1 at which a turret
    // would be placed.
    Hero* owner = Cat(1, 1, {0, 0, 0});
    // A box around the hero's chest blocks all eight offsets.
    Wall(*owner->BreastPosition(), {2.6f, 0.6f, 2.6f});
    Use(owner);
    EXPECT_TRUE(TurretsOf(owner).empty());
    EXPECT_FLOAT_EQ(Energy(owner), 100.0f);
}

TEST_F(TurretTest, ThePresentationScalesTheRadiusAndCountsTheLifetimeDown) {
    Hero* owner = Cat(1, 1, {0, 0, 0});
    TurretGunController* turret = Place(owner);
    ASSERT_NE(turret, nullptr);
    ASSERT_NE(turret->radiusSpriteParent, nullptr);
    // Scale and radius can be equal only because the circle has a radius of one at scale 1.
    EXPECT_FLOAT_EQ(turret->radiusSpriteParent->localScale().x, 4.5f) << "the circle is the target radius";
    ASSERT_TRUE(StepUntil([&] { return turret->State() == TurretState::Active; }, 20));
    Step();
    const float early = turret->LifetimeShown();
    // The condition is never true, so this simply runs 100 frames, and the result is ignored on
    // purpose.
    StepUntil([] { return false; }, 100);
    const float later = turret->LifetimeShown();
    // The countdown is a fraction of the whole run, starting and disabling included: 0.6 + 15 +
    // 0.6 = 16.2 s. The 100 frames are 5 s, so it should fall by 5 / 16.2, about 0.31.
    const float span = 0.6f + 15.0f + 0.6f;
    EXPECT_NEAR(early - later, 100 * 0.05f / span, 0.01f);
    EXPECT_GT(later, 0.0f);
}

TEST_F(TurretTest, TheTemplatesLookPlaysEachPhasesTweensAndShowsTheOwnersLevel) {
    // The emptiness check matters because all_of is true for an empty list, so a template that
    // lost its tweens would otherwise pass. A null entry fails as well.
    const auto playing = [](const std::vector<Engine::Ref<UI::TweenPlayer>>& tweens) {
        EXPECT_FALSE(tweens.empty());
        return !tweens.empty() && std::all_of(tweens.begin(), tweens.end(),
                                              [](const auto& tween) { return tween && tween->IsPlaying(); });
    };
    Hero* owner = Cat(1, 1, {0, 0, 0});
    // The stored level counts from zero, so 2 is shown as "3". It is set before the turret is
    // placed, because the label is read soon after.
    dynamic_cast<PlayerData*>(owner->Character()->Data())->SetData("hero_lvl", 2);
    Enemy(2, 2, {0, 0, 4});
    TurretGunController* turret = Place(owner);
    ASSERT_NE(turret, nullptr);
    Step();
    ASSERT_EQ(turret->State(), TurretState::Starting);
    EXPECT_TRUE(playing(turret->startTweens));
    auto* level = turret->GetComponentInChildren<UI::LocalizedText>(true);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetTextValue(), "3");
    // No local player here: the turret is another team's.
    for (const Engine::Renderer* mesh : {turret->gunMeshRenderer.Get(), turret->platformMeshRenderer.Get()}) {
        ASSERT_NE(mesh, nullptr);
        ASSERT_EQ(mesh->materialAssets().size(), 1u);
        EXPECT_EQ(mesh->materialAssets().front().Get(), turret->gunRedMaterial.Get());
    }
    ASSERT_TRUE(StepUntil([&] { return turret->FireRuns() > 0; }, 60));
    EXPECT_TRUE(playing(turret->fireTweens));
    ASSERT_FALSE(turret->Projectiles().empty());
    EXPECT_FALSE(turret->Projectiles().front()->fireSfx.IsEmpty());
    ASSERT_TRUE(StepUntil([&] { return turret->State() == TurretState::Disabling; }, 400));
    EXPECT_TRUE(playing(turret->disableTweens));
}

// One row of the shot test: whether the server is also a host, whether the owner is a bot, where
// the enemy stands and whether anything is drawn. Rows that leave out the last field draw.
struct RoleCase {
    const char* name;
    bool host;
    bool bot;
    Vector3 enemyFeet;
    bool headless = false;
};

class TurretShotTest : public TurretTest, public ::testing::WithParamInterface<RoleCase> {};

TEST_P(TurretShotTest, TheFirstShotComesOnePeriodAfterAcquisitionAndItsHitLandsAfterTheFlight) {
    if (GetParam().host) {
        BecomeHost();
    }
    Hero* owner = Cat(1, 1, {0, 0, 0}, GetParam().bot);
    Hero* enemy = Enemy(2, 2, GetParam().enemyFeet);
    // Set before the turret exists, so that it applies from the first frame. TearDown switches it
    // back.
    Character::Superpower::IsHeadless = GetParam().headless;
    auto* hits = Record(enemy);
    TurretGunController* turret = Place(owner);
    ASSERT_NE(turret, nullptr);
    ASSERT_TRUE(StepUntil([&] { return turret->TargetHeroId() != 0; }, 40));
    const float acquired = Engine::Time::time();
    EXPECT_EQ(turret->TargetHeroId(), enemy->Character()->netId());
    ASSERT_TRUE(StepUntil([&] { return turret->FireRuns() > 0; }, 40));
    // The fire rate is a period in seconds, not shots per second: the first shot comes 0.5 s after
    // the target is taken, not at once.
    EXPECT_NEAR(turret->LastFireTime() - acquired, 0.5f, 0.06f);

    // Early shots may miss while the head is still turning, so the test waits for a hit and not
    // just for a shot.
    ASSERT_TRUE(StepUntil([&] { return !hits->empty(); }, 200)) << "the head turns onto the target";
    EXPECT_NE(turret->LastFireIndex(), 0);
    const float attack = Attack(owner);
    ASSERT_GT(attack, 0.0f);
    EXPECT_FLOAT_EQ(hits->front().second, attack * 1.0f);
    // The flight from the muzzle to the aimed part of an enemy about 3 m from the turret: about 0.2 s.
    const float flight = hits->front().first - turret->LastFireTime();
    // A flight is shorter than the 0.5 s between shots, so LastFireTime still belongs to the shot
    // that has just landed. The bounds leave room for frames of 0.05 s around the expected 0.2 s.
    EXPECT_GT(flight, 0.1f);
    EXPECT_LT(flight, 0.4f);
    EXPECT_LE(hits->size(), static_cast<std::size_t>(turret->FireRuns())) << "one hit per shot at most";
    // The headless row passes all the checks above too, so damage does not depend on a projectile
    // being drawn.
    EXPECT_EQ(turret->Projectiles().empty(), GetParam().headless) << "projectiles only where it draws";
}

// Each enemy stands about 4 from the owner but in different directions, so the head has different
// turns to make. The names become part of the test names, for which GoogleTest accepts only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Roles, TurretShotTest,
    ::testing::Values(RoleCase{"DedicatedServer", false, false, {0, 0, 4}},
                      RoleCase{"DedicatedServerSide", false, false, {4, 0, 0}},
                      RoleCase{"DedicatedServerDiagonal", false, false, {-2.8f, 0, 2.8f}},
                      RoleCase{"Host", true, false, {0, 0, 4}}, RoleCase{"HostSide", true, false, {-4, 0, 0}},
                      RoleCase{"Bot", false, true, {0, 0, 4}}, RoleCase{"BotSide", false, true, {4, 0, 0}},
                      RoleCase{"Headless", false, false, {0, 0, 4}, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(TurretTest, RadiusAndTeams) {
    Hero* owner = Cat(1, 1, {0, 0, 0});
    // Despite the helper's name this hero is on the owner's team, 1, and stands well inside the
    // radius, so only the team can rule it out.
    Hero* mate = Enemy(3, 1, {0, 0, 2.5f});
    TurretGunController* turret = Place(owner);
    ASSERT_NE(turret, nullptr);
    // Twenty frames are 1 s, longer than the 0.6 s start, so the turret has been active and had
    // time to look for a target.
    StepUntil([] { return false; }, 20);
    EXPECT_EQ(turret->TargetHeroId(), 0u) << "a teammate is never a target";
    (void)mate;

    const Vector3 at = turret->transform()->position();
    // The radius is measured from the turret, not from the owner, so the enemy is placed 4.3 from
    // the turret's own position, just inside 4.5.
    Hero* inside = Enemy(4, 2, {at.x + 4.3f, 0, at.z});
    StepUntil([] { return false; }, 6);
    EXPECT_EQ(turret->TargetHeroId(), inside->Character()->netId()) << "within the radius";

    Character::AimDriver::IgnoredHeroes.emplace_back(inside);
    KnockOut(inside);
    StepUntil([] { return false; }, 5);
    EXPECT_EQ(turret->TargetHeroId(), 0u) << "a knocked-out target is dropped within 0.2 s";
}

TEST_F(TurretTest, AKnockedOutTargetIsDroppedAndTheShotInFlightHitsNobody) {
    Hero* owner = Cat(1, 1, {0, 0, 0});
    Hero* first = Enemy(2, 2, {0, 0, 4});
    Hero* second = Enemy(3, 2, {2.5f, 0, 3});
    auto* firstHits = Record(first);
    auto* secondHits = Record(second);
    TurretGunController* turret = Place(owner);
    ASSERT_NE(turret, nullptr);
    ASSERT_TRUE(StepUntil([&] { return turret->TargetHeroId() != 0; }, 40));
    Hero* target = turret->TargetHero();
    // Both enemies are in reach, and the test does not assume which one is chosen. The heroes and
    // their records are paired up by the choice actually made.
    Hero* other = target == first ? second : first;
    auto* targetHits = target == first ? firstHits : secondHits;
    auto* otherHits = target == first ? secondHits : firstHits;
    // Caught in the frame of the first shot that aimed at a body part, long before its hit lands.
    ASSERT_TRUE(StepUntil([&] { return turret->FireRuns() > 0 && turret->LastFireIndex() != 0; }, 300));
    // The knock-out falls within the shot's flight, so any rise above this count would be that
    // shot landing on a hero who is already out.
    const std::size_t before = targetHits->size();
    KnockOut(target);
    ASSERT_TRUE(StepUntil([&] { return turret->TargetHero() == other; }, 4))
        << "dropped at the next check, the other enemy taken";
    // The switch happened within the flight; the next shot at the new target comes a period later.
    StepUntil([] { return false; }, 8);
    EXPECT_EQ(targetHits->size(), before) << "the knocked-out hero takes no hit";
    EXPECT_TRUE(otherHits->empty()) << "the new target takes no hit aimed at the old one";
}

/// Records the particles played.
class ParticleRecorder : public NoMatchPresentation {
public:
    // Keeps the pool names in playing order and drops the position. Other presentation calls fall
    // through to the base class.
    void PlayParticle(const std::string& pool, const Vector3&) override { played.push_back(pool); }
    std::vector<std::string> played;
};

TEST_F(TurretTest, OnAClientTheTurretBeginsFromItsCallAndItsPoolGrows) {
    ParticleRecorder particles;
    IMatchPresentation::Install(&particles);
    Connect(a);
    Hero* owner = Cat(1, 1, {0, 0, 0});
    Use(owner);
    auto turrets = TurretsOf(owner);
    ASSERT_EQ(turrets.size(), 1u);
    TurretGunController* copy = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The client's object is looked up by net id in each frame, as it is null until the
            // spawn arrives. It must then also have received the call that starts it.
            copy = CopyOn<TurretGunController>(a, turrets.front()->netId());
            return copy != nullptr && copy->State() == TurretState::Starting;
        },
        20));
    EXPECT_EQ(copy->PlayerNetId(), turrets.front()->PlayerNetId()) << "the owner arrives with the spawn";
    EXPECT_NEAR(Vector3::Distance(copy->transform()->position(), turrets.front()->transform()->position()),
                0.0f, 1e-4f);
    ASSERT_TRUE(StepUntil([&] { return copy->State() == TurretState::Active; }, 20));
    // No enemy was placed, so these direct calls are the only shots. Ten shots one frame apart
    // take 0.5 s, during which none has finished, so each needs a projectile of its own.
    for (int i = 0; i < 10; ++i) {
        copy->RpcFire(0);
        Step();
    }
    EXPECT_EQ(copy->Projectiles().size(), 10u) << "ten shots in flight at once";
    StepUntil([] { return false; }, 80);
    // The recorder is a local object, so it is uninstalled before the test returns. The extra shot
    // below is not recorded either.
    IMatchPresentation::Reset();
    // No local player: the turret is another team's.
    EXPECT_EQ(particles.played, std::vector<std::string>(10, "redHit")) << "each burst where it ends";
    copy->RpcFire(0);
    EXPECT_EQ(copy->Projectiles().size(), 10u) << "a finished projectile is reused";
}

TEST_F(TurretTest, AWallGivesIndexZeroAndNoDamage) {
    Hero* owner = Cat(1, 1, {0, 0, 0});
    Hero* enemy = Enemy(2, 2, {0, 0, 4});
    auto* hits = Record(enemy);
    TurretGunController* turret = Place(owner);
    ASSERT_NE(turret, nullptr);
    const Vector3 at = turret->transform()->position();
    // Added after the placement so that it cannot affect it. It stands halfway between turret and
    // enemy and reaches from the floor to a height of 2: with the turret at z = 1, the wall is at
    // 2.5.
    Wall({at.x, 1.0f, (at.z + 4.0f) * 0.5f}, {6.0f, 2.0f, 0.2f});
    // Waiting for four shots gives the head time to turn, so a zero index comes from the wall and
    // not from a head still on its way.
    ASSERT_TRUE(StepUntil([&] { return turret->FireRuns() >= 4; }, 200));
    EXPECT_EQ(turret->LastFireIndex(), 0);
    EXPECT_TRUE(hits->empty());
}

} // namespace
} // namespace Vorn::Gameplay::Super

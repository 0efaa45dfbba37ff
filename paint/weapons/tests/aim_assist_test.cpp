// Aiming: the authority takes a client's named target only when the client could have aimed at it, else
// the last world point, and reports an empty name at most once a second; the controlling phone's assist
// pulls the camera towards the opponent nearest its line of sight (never one behind a wall) and the
// host's authority copies its choice; the aim sender writes the target or the world point.

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "hero/AimDriver.h"
#include "hero/BodyPart.h"
#include "hero/DamageInfo.h"
#include "hero/StatusHandler.h"
#include "match/ModeEventsBase.h"
#include "match/modes/football/CameraOrbit.h"
#include "models/CatalogItem.h"
#include "models/SharedCatalog.h"
#include "netplay/InputMessage.h"
#include "netplay/NetworkInput.h"
#include "netplay/NetworkPlayer.h"
#include "netplay/PackedInput.h"
#include "netplay/ServerInputManager.h"
#include "paint/weapons/PaintWeaponSettingsProviders.h"
#include "paint/weapons/WeaponAimAssist.h"
#include "paint/weapons/WeaponProjectileOriginProvider.h"
#include "paint/weapons/WeaponSendLocalClientAim.h"
#include "paint/weapons/WeaponServerAimAssist.h"
#include "paint/weapons/WeaponTargets.h"
#include "paint/weapons/tests/WeaponWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Weapons {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// Multiplying by this turns degrees into radians, and dividing by it turns radians back into
// degrees, as LookBeside does.
constexpr float Deg2Rad = 0.017453292f;

// Stands in for the camera orbit and keeps what the assist writes, so a test can read it after a
// step. A new one holds the neutral state, no pull and a look speed factor of 1 on both axes,
// which is also what the tests expect after a reset.
class FakeOrbit : public ICameraOrbit {
public:
    void SetRadiusMultiplier(float) override {}
    Vector2 AimAssistDirection() const override { return direction; }
    void SetAimAssistDirection(const Vector2& value) override { direction = value; }
    Vector2 AimAssistSlowDownSpeed() const override { return slowDown; }
    void SetAimAssistSlowDownSpeed(const Vector2& value) override { slowDown = value; }
    Vector2 direction{0.0f, 0.0f};
    Vector2 slowDown{1.0f, 1.0f};
};

// Extends the weapon world with a catalog entry for the test weapon and with the bullet settings
// and muzzle that the assists need. bullet and muzzle belong to the template, not to an armed
// copy.
class AimWorld : public Testing::WeaponWorld {
protected:
    void SetUp() override {
        WeaponWorld::SetUp();
        auto catalog = Super::Testing::GameCatalog();
        Lumio::Shared::Models::CatalogItem entry;
        // Has to equal the id that WeaponWorld gives the template. In the data below, each
        // settings value is itself JSON text inside a JSON string, hence the escaped quotes.
        entry.id = "pw_test";
        entry.itemClass = "paint_weapon";
        // A shot without drop, and targets up to 10 m away.
        entry.customData = R"({"rarity":"Common","settings":{"bullet":"{\"gravity\":0,\"layerMask\":-1}",)"
                           R"("aim_assist":"{\"props\":{\"distance\":{\"min\":0,\"max\":10}}}",)"
                           R"("aim":"{\"maxRaycastDistance\":20,\"layerMask\":-1}"}})";
        catalog.push_back(entry);
        ASSERT_TRUE(Lumio::Shared::Models::SharedCatalog::Update(std::move(catalog)));
        bullet = weaponTemplate->AddComponent<PaintWeaponBulletSettingsProvider>();
        muzzle = weaponTemplate->AddComponent<WeaponProjectileOriginProvider>();
        // The muzzle is the weapon's own root, so shots start where the weapon object stands.
        muzzle->originTransform = weaponTemplate->transform();
    }
    // Adds an assist to the template and wires it to the shared bullet settings and muzzle, so a
    // client and a server assist work from the same data. Call it after AimWorld::SetUp, which
    // creates both, and before arming a hero, since the weapon is a copy of the template at that
    // moment.
    template <class Assist>
    Assist* AddAssist() {
        auto* assist = weaponTemplate->AddComponent<Assist>();
        assist->bulletSettingsProvider = bullet;
        assist->projectileOriginProviders = {muzzle};
        return assist;
    }
    static Engine::Transform* Head(Character::Hero* hero) { return hero->Body.Head.trans.Get(); }
    /// A wall on "Environment" across the line between the points, halfway.
    static void WallBetween(const Vector3& a, const Vector3& b) {
        Engine::GameObject* wall = Engine::GameObject::Create("wall");
        wall->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
        wall->transform()->SetPosition((a + b) * 0.5f);
        // Turns the wall's z axis along the line, so the 0.2 m side of the box is its thickness
        // and the 3 by 6 m face stands across the line.
        wall->transform()->SetRotation(Engine::Quaternion::LookRotation(b - a));
        wall->AddComponent<Engine::BoxCollider>()->SetSize({3.0f, 6.0f, 0.2f});
    }

    PaintWeaponBulletSettingsProvider* bullet = nullptr;
    WeaponProjectileOriginProvider* muzzle = nullptr;
};

// The authority's side alone: a human shooter under controller 1 whose client input is written by
// hand through Name.
class ServerAimTest : public AimWorld {
protected:
    void SetUp() override {
        AimWorld::SetUp();
        AddAssist<WeaponServerAimAssist>();
        shooter = Dragon(1);
        assist = ReadyWeapon(shooter)->GetController<WeaponServerAimAssist>();
        // A human's: a network player sends its input.
        auto* player = Spawn<Networking::NetworkPlayer>(Template<Networking::NetworkPlayer>("player"));
        // The shared player id ties this network player to the shooter's record, which makes the
        // hero a human's. Bots in these tests get no such player.
        player->SetPlayerID(WeaponTargets::RecordOf(*shooter)->PlayerID());
        // Opens the input slot for controller 1, the one Name later writes to.
        Networking::ServerInputManager::CreateController(1);
    }
    void TearDown() override {
        // The ignore set is static and outlives the fixture, so an entry left by a row that
        // stopped early would reach the next test.
        Character::AimDriver::IgnoredHeroes.clear();
        AimWorld::TearDown();
    }
    /// The client's input naming `target` (0: the empty name) as its aim.
    void Name(std::uint8_t target) {
        Networking::InputMessage message;
        // The flag says that aimByte is in use. With it set, a 0 is an empty name, which differs
        // from a message that names nothing.
        message.SetFlag(Networking::PackedInput::AimByte, true);
        message.aimByte = target;
        Networking::ServerInputManager::UpdateClientInput(1, message);
    }

    Character::Hero* shooter = nullptr;
    WeaponServerAimAssist* assist = nullptr;
};

// Places one hero per row, names it as the client's aim and checks whether the authority takes the
// head or falls back to the world point.
TEST_F(ServerAimTest, ANamedTargetCountsOnlyWhenTheClientCouldHaveAimedAtIt) {
    struct Case {
        const char* name;
        std::uint8_t team;
        float distance;
        bool hidden;
        bool knockedOut;
        bool walled;
        bool left;
        bool accepted;
    };
    // The first row meets every condition, and each later row changes exactly one thing about it,
    // so a wrong result points to a single rule. The 12 m row lies beyond the 10 m maximum in the
    // catalog entry.
    const Case cases[] = {{"opponent in sight", 2, 5.0f, false, false, false, false, true},
                          {"teammate", 1, 5.0f, false, false, false, false, false},
                          {"hidden opponent", 2, 5.0f, true, false, false, false, false},
                          {"knocked-out opponent", 2, 5.0f, false, true, false, false, false},
                          {"opponent out of reach", 2, 12.0f, false, false, false, false, false},
                          {"opponent behind a wall", 2, 5.0f, false, false, true, false, false},
                          {"player who left", 2, 5.0f, false, false, false, true, false}};
    Spawn<ModeEventsBase>(Template<ModeEventsBase>("hub"));
    const Vector3 lastPoint{1.0f, 2.0f, 3.0f};
    const Vector3 base = shooter->transform()->position();
    std::uint8_t controller = 2;
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own bearing, 50 degrees further round the shooter: row 0 stands along
        // +z, row 2 at 100 degrees. A wall stays up after its row, so the next hero has to stand
        // elsewhere.
        const float angle = 50.0f * Deg2Rad * static_cast<float>(row++);
        const Vector3 feet = base + Vector3{std::sin(angle), 0.0f, std::cos(angle)} * c.distance;
        Character::Hero* target = HeroAt(controller, c.team, "h_dragon", feet);
        // The rows use controllers 2 to 8, so 99 belongs to nobody. The hero still stands in plain
        // sight, and only the name fails to lead to it.
        const std::uint8_t named = c.left ? 99 : controller;
        ++controller;
        if (c.hidden) {
            Character::AimDriver::IgnoredHeroes.push_back(target);
        }
        if (c.knockedOut) {
            target->Status()->KnockOut(Character::DamageInfo(nullptr, Character::DamageType::KnockOutCollider,
                                                             Character::DamageFlags::None, 0.0f));
        }
        if (c.walled) {
            WallBetween(muzzle->GetOriginPosition(), Head(target)->position());
        }
        // Written again for each row, so a rejected name has a known point to fall back to.
        shooter->Input().aim = lastPoint;
        Name(named);
        Step();
        Step();
        if (c.accepted) {
            EXPECT_EQ(assist->closestTarget.Get(), Head(target));
            // The id is kept together with the target: an accepted row holds the named controller,
            // a rejected one 0, the same value as the empty name.
            EXPECT_EQ(assist->closestTargetControllerId, named);
            EXPECT_NEAR((assist->GetAimPosition() - Head(target)->position()).Magnitude(), 0.0f, 0.05f);
        } else {
            EXPECT_EQ(assist->closestTarget.Get(), nullptr);
            EXPECT_EQ(assist->closestTargetControllerId, 0);
            EXPECT_EQ(assist->GetAimPosition(), lastPoint) << "the last world point";
        }
        if (c.hidden) {
            // Emptied before the hero is destroyed below, so the set holds no entry for a hero
            // that is gone and the next row starts with nobody hidden.
            Character::AimDriver::IgnoredHeroes.clear();
        }
        Engine::Object::DestroyImmediate(target->gameObject()); // out of the next row's line
    }
}

// The bot has a hero and a weapon but no network player, so its aim has to come straight from the
// hero's own input.
TEST_F(ServerAimTest, ABotsWeaponReadsNoClientInputAndReportsNothing) {
    Character::Hero* bot = Dragon(2);
    auto* botAssist = ReadyWeapon(bot)->GetController<WeaponServerAimAssist>();
    bot->Input().aim = {4.0f, 5.0f, 6.0f};
    const Engine::Testing::LogCapture log;
    for (int i = 0; i < 5; ++i) {
        Step();
    }
    // The shooter from SetUp is stepped along with the bot and its client has sent nothing, so the
    // silence covers missing input as well as the bot.
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
    EXPECT_EQ(botAssist->GetAimPosition(), (Vector3{4.0f, 5.0f, 6.0f}));
}

TEST_F(ServerAimTest, AnEmptyTargetNameIsReportedAtMostOnceASecond) {
    const Engine::Testing::LogCapture log;
    // Sent once only; the loop below sends nothing more, so later reports come from the same input
    // still being in force.
    Name(0);
    const float start = Engine::Time::time();
    while (Engine::Time::time() < start + 1.9f) {
        Step();
    }
    int reports = 0;
    for (const std::string& line : log.Messages(Engine::LogType::Error)) {
        reports += line.find("the value is 0") != std::string::npos ? 1 : 0;
    }
    // One report comes at the start and one about a second later. A third would be due at about 2
    // s, after the loop has ended at 1.9 s.
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(assist->closestTarget.Get(), nullptr);
}

// A host that plays its own hero: the local assist, the server assist and the aim sender sit on
// one weapon, with a tagged main camera and the fake orbit to steer.
class ClientAimTest : public AimWorld {
protected:
    void SetUp() override {
        AimWorld::SetUp();
        // The hook captures this fixture, so TearDown has to clear it before the orbit it returns
        // is gone.
        CameraOrbitHook::Find = [this] { return &orbit; };
        Engine::GameObject* cameraObject = Engine::GameObject::Create("camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<Engine::Camera>();
        camera = cameraObject->transform();
        // The local assist has to be on the template before the sender's aimAssist is looked up
        // below, and all the parts before ReadyWeapon copies the template.
        AddAssist<WeaponAimAssist>();
        AddAssist<WeaponServerAimAssist>();
        auto* sender = weaponTemplate->AddComponent<WeaponSendLocalClientAim>();
        sender->settings = weaponTemplate->AddComponent<PaintWeaponAimSettingsProvider>();
        sender->aimAssist = weaponTemplate->GetComponent<WeaponAimAssist>();
        BecomeHost();
        // The host's own player plays a hero of team 1 and sends input.
        hero = Dragon(1);
        Networking::NetworkPlayer* player = Networking::NetworkPlayer::Local();
        // Gives the host's own player the hero's id, so the hero counts as the one played here.
        player->SetPlayerID(WeaponTargets::RecordOf(*hero)->PlayerID());
        // The sender's result is read back from this component at the end of the tests.
        player->gameObject()->AddComponent<Networking::NetworkInput>();
        weapon = ReadyWeapon(hero);
        local = weapon->GetController<WeaponAimAssist>();
    }
    void TearDown() override {
        CameraOrbitHook::Find = nullptr;
        AimWorld::TearDown();
    }
    /// The camera at `at` looking `yaw` degrees to the left of the head and `pitch` degrees above it.
    void LookBeside(const Vector3& at, Character::Hero* target, float yaw, float pitch) {
        // Finds the heading and elevation from the camera to the head, then turns away from them.
        // For a head straight ahead along +z and level with the camera, yaw 10 and pitch 1 give
        // Euler(-1, -10, 0): the camera looks left and up, so the head appears to the right and
        // below.
        const Vector3 to = Head(target)->position() - at;
        const float heading = std::atan2(to.x, to.z) / Deg2Rad;
        const float elevation = std::atan2(to.y, std::sqrt(to.x * to.x + to.z * to.z)) / Deg2Rad;
        camera->SetPosition(at);
        camera->SetRotation(Engine::Quaternion::Euler(-(elevation + pitch), heading - yaw, 0.0f));
    }

    FakeOrbit orbit;
    Engine::Transform* camera = nullptr;
    Character::Hero* hero = nullptr;
    PaintWeapon* weapon = nullptr;
    WeaponAimAssist* local = nullptr;
};

// Looks past the opponent from nine placements, one step each, then holds the last one until the
// slowdown settles.
TEST_F(ClientAimTest, ATargetAsideAndSlightlyBelowIsPulledSidewaysOnlyAndSlowsOnlyTheVerticalLook) {
    ASSERT_NE(local, nullptr);
    Character::Hero* opponent = HeroAt(3, 2, "h_dragon", {0.0f, 0.0f, 7.0f});
    const Vector3 eye{0.0f, 1.8f, -1.0f};
    // Around the default example (10 degrees aside, 1 below): every placement pulls only sideways.
    for (const float yaw : {10.05f, 12.0f, 15.0f}) {
        for (const float pitch : {0.8f, 1.0f, 1.5f}) {
            SCOPED_TRACE(std::to_string(yaw) + " aside, " + std::to_string(pitch) + " below");
            // A fresh orbit puts the slowdown back to 1, so each placement measures exactly one
            // step of easing.
            orbit = FakeOrbit{};
            LookBeside(eye, opponent, yaw, pitch);
            Step();
            ASSERT_TRUE(local->IsAutoAiming);
            EXPECT_EQ(local->ClosestTarget(), Head(opponent));
            EXPECT_EQ(local->ClosestTargetControllerId, 3);
            EXPECT_GT(orbit.direction.x, 0.0f) << "towards the target on the right";
            EXPECT_EQ(orbit.direction.y, 0.0f) << "within the inner pitch window";
            EXPECT_FLOAT_EQ(orbit.slowDown.x, 1.0f);
            // One step covers a quarter of the way from 1 to 0.4: 1 + 0.25 * (-0.6) = 0.85.
            EXPECT_FLOAT_EQ(orbit.slowDown.y, 1.0f + 0.25f * (0.4f - 1.0f));
            // The host's authority aims where its own player's assist predicts.
            auto* authority = weapon->GetController<WeaponServerAimAssist>();
            EXPECT_EQ(authority->closestTarget.Get(), Head(opponent));
            // An exact comparison, unlike the tolerance in the server test: the authority is
            // expected to take over the local assist's predicted point as it is.
            EXPECT_EQ(authority->GetAimPosition(), local->ClosestTargetPredictedPosition);
        }
    }
    // A gap of 0.45 is left after the first step. Closing a quarter of the rest each time leaves
    // about 0.000005 after 40 more, far inside the tolerance.
    for (int i = 0; i < 40; ++i) {
        Step();
    }
    EXPECT_NEAR(orbit.slowDown.y, 0.4f, 1e-3f);
    EXPECT_FLOAT_EQ(orbit.slowDown.x, 1.0f);
    auto* input = Networking::NetworkPlayer::Local()->GetComponent<Networking::NetworkInput>();
    ASSERT_NE(input, nullptr);
    // The two aim forms exclude each other: a target goes out as its controller id, here 3, and
    // the world point stays unflagged.
    EXPECT_TRUE(input->Input.HasFlag(Networking::PackedInput::AimByte));
    EXPECT_FALSE(input->Input.HasFlag(Networking::PackedInput::AimShortXYZ));
    EXPECT_EQ(input->Input.aimByte, 3);
}

// Even a camera pointed straight at the hidden head, the 0 degree case, must find no target and
// leave the orbit neutral.
TEST_F(ClientAimTest, AnOpponentBehindAWallIsNeverATargetAndTheSenderAimsAtTheWorld) {
    Character::Hero* opponent = HeroAt(3, 2, "h_dragon", {0.0f, 0.0f, 7.0f});
    const Vector3 eye{0.0f, 1.8f, -1.0f};
    WallBetween(eye, Head(opponent)->position());
    for (const float yaw : {0.0f, 3.0f, 10.05f}) {
        SCOPED_TRACE(yaw);
        LookBeside(eye, opponent, yaw, 0.0f);
        Step();
        EXPECT_FALSE(local->IsAutoAiming);
        EXPECT_EQ(local->ClosestTarget(), nullptr);
        EXPECT_EQ(orbit.direction, (Vector2{0.0f, 0.0f}));
        EXPECT_EQ(orbit.slowDown, (Vector2{1.0f, 1.0f}));
    }
    auto* input = Networking::NetworkPlayer::Local()->GetComponent<Networking::NetworkInput>();
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(input->Input.HasFlag(Networking::PackedInput::AimShortXYZ));
    EXPECT_FALSE(input->Input.HasFlag(Networking::PackedInput::AimByte));
    // The input comes from the last placement, 10.05 degrees aside. The wall is about 4 m away
    // there and the ray meets it about 0.7 m from its middle, inside the 1.5 m half width. A miss
    // would give a point near the 20 m reach.
    EXPECT_LT((input->Input.aim - eye).Magnitude(), 8.0f) << "the wall's point, not the reach";
}

// One step of aiming first moves the orbit away from neutral, so the checks after the change to
// Idle have something to undo.
TEST_F(ClientAimTest, AnIdleWeaponResetsTheCameraAssistAtOnce) {
    Character::Hero* opponent = HeroAt(3, 2, "h_dragon", {0.0f, 0.0f, 7.0f});
    LookBeside({0.0f, 1.8f, -1.0f}, opponent, 10.05f, 1.0f);
    Step();
    ASSERT_TRUE(local->IsAutoAiming);
    weapon->SetState(Weapon::Idle);
    // A single step has to bring back exactly 1 and 0; easing back at the rate used while aiming
    // would still leave a remainder here.
    Step();
    EXPECT_FALSE(local->IsAutoAiming);
    EXPECT_EQ(orbit.direction, (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(orbit.slowDown, (Vector2{1.0f, 1.0f}));
}

} // namespace
} // namespace Vorn::Gameplay::Weapons

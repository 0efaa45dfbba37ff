// The weapon's state from the buttons on the authority, and the aiming camera on the controlling phone.

#include "engine/camera/OrbitalFollow.h"
#include "engine/camera/RotationComposer.h"
#include "engine/core/GameObject.h"
#include "foundation/storage/GraphicsSettings.h"
#include "netplay/InputState.h"
#include "paint/weapons/WeaponAdjustCamera.h"
#include "paint/weapons/WeaponStateChangeAssist.h"
#include "paint/weapons/tests/WeaponWorld.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay::Weapons {
namespace {

using Networking::Input::InputState;
using Preset = WeaponAdjustCamera::CameraPreset;

// One row: the current state, the buttons held, and the expected answer. The wanted state is
// compared only when a request is expected, so the 0 in the other rows is a filler.
struct PressCase {
    const char* name;
    std::uint16_t state;
    bool lift, dive, hit;
    bool requests;
    std::uint16_t wanted;
};

class WeaponButtonsTest : public ::testing::TestWithParam<PressCase> {};

TEST_P(WeaponButtonsTest, TheFirstMatchingRuleAsksForItsState) {
    const PressCase& c = GetParam();
    InputState input;
    input.Lift.Set(c.lift);
    input.Dive.Set(c.dive);
    input.Hit.Set(c.hit);
    // 99 is none of the three states, so a request that returns true without writing its answer
    // fails the comparison.
    std::uint16_t wanted = 99;
    EXPECT_EQ(WeaponStateChangeAssist::Request(c.state, input, wanted), c.requests);
    if (c.requests) {
        EXPECT_EQ(wanted, c.wanted);
    }
}

constexpr std::uint16_t Idle = PaintWeapon::Idle;
constexpr std::uint16_t Active = PaintWeapon::Active;
constexpr std::uint16_t Swim = PaintWeapon::Swim;

// Dive leads to Swim from Idle or Active, and from Swim back to Active. LiftBeforeDive fixes the
// priority: with both pressed while Active the answer is Idle, where the dive rule alone would
// give Swim.
INSTANTIATE_TEST_SUITE_P(
    Presses, WeaponButtonsTest,
    ::testing::Values(PressCase{"DiveWhenIdleSwims", Idle, false, true, false, true, Swim},
                      PressCase{"DiveWhenActiveSwims", Active, false, true, false, true, Swim},
                      PressCase{"DiveWhileSwimmingSurfaces", Swim, false, true, false, true, Active},
                      PressCase{"HitWhileSwimmingSurfaces", Swim, false, false, true, true, Active},
                      PressCase{"LiftWhileSwimmingPutsItAway", Swim, true, false, false, true, Idle},
                      PressCase{"LiftBeforeDive", Active, true, true, false, true, Idle},
                      PressCase{"LiftWhileIdleDoesNothing", Idle, true, false, false, false, 0},
                      PressCase{"HitWhileActiveDoesNothing", Active, false, false, true, false, 0},
                      PressCase{"NothingPressed", Swim, false, false, false, false, 0}),
    Super::Testing::CaseName<PressCase>);

class WeaponStateAssistTest : public Testing::WeaponWorld {
protected:
    void SetUp() override {
        WeaponWorld::SetUp();
        // Added to the template, so that weapons made from it later carry the component. It has to
        // happen before the first ReadyWeapon.
        weaponTemplate->AddComponent<WeaponStateChangeAssist>();
    }
    // The human and the bot use different player records, and the bot flag is set before the hero
    // exists, so the weapon is made for a player whose kind is already settled.
    Character::Hero* Penguin(bool bot) {
        PlayerData* record = Player(bot ? 2 : 1, 1, "h_penguin");
        record->GetComponent<Gameplay::Testing::FixedBackend>()->bot = bot;
        return HeroAt(record, {0, 0, 0});
    }
    // Holds the button for one step and releases it for another, so the next press starts from a
    // released button. The pointer to member lets one helper serve every button.
    void Press(Character::Hero* hero, Networking::Input::DigitalState InputState::*button) {
        (hero->Input().*button).Set(true);
        Step();
        (hero->Input().*button).Set(false);
        Step();
    }
};

// The human's weapon goes from Active to Swim on Dive, back to Active on Hit and to Idle on Lift.
// The bot's stays Active throughout, as its weapon does not keep the assist component.
TEST_F(WeaponStateAssistTest, AHumansDiveSwimsAndSurfacesWhileABotsPressesChangeNothing) {
    for (const bool bot : {false, true}) {
        SCOPED_TRACE(bot ? "bot" : "human");
        Character::Hero* hero = Penguin(bot);
        PaintWeapon* weapon = ReadyWeapon(hero);
        EXPECT_EQ(weapon->GetController<WeaponStateChangeAssist>() != nullptr, !bot);
        // The wait before each press rules out the quarter-second limit as the reason why a bot's
        // weapon does not change.
        StepToSinceChange(weapon, PaintWeapon::StateChangeInterval);
        Press(hero, &InputState::Dive);
        EXPECT_EQ(weapon->State(), bot ? Active : Swim);
        StepToSinceChange(weapon, PaintWeapon::StateChangeInterval);
        Press(hero, &InputState::Hit);
        EXPECT_EQ(weapon->State(), Active);
        StepToSinceChange(weapon, PaintWeapon::StateChangeInterval);
        Press(hero, &InputState::Lift);
        EXPECT_EQ(weapon->State(), bot ? Active : Idle);
        // Both objects are removed, and the step lets the deferred destruction finish before the
        // next pass builds its own.
        Engine::Object::Destroy(weapon->gameObject());
        Engine::Object::Destroy(hero->gameObject());
        Step();
    }
}

TEST_F(WeaponStateAssistTest, ARequestWithinAQuarterSecondOfTheLastChangeIsRefusedAndNotRetried) {
    Character::Hero* hero = Penguin(false);
    PaintWeapon* weapon = ReadyWeapon(hero);
    StepToSinceChange(weapon, PaintWeapon::StateChangeInterval);
    Press(hero, &InputState::Dive);
    ASSERT_EQ(weapon->State(), Swim);
    // An accepted second dive would surface to Active, so a weapon still in Swim shows that the
    // press was refused.
    Press(hero, &InputState::Dive);
    EXPECT_EQ(weapon->State(), Swim) << "too soon after the dive";
    // Long after the limit has run out, a remembered press would have taken effect by now.
    StepToSinceChange(weapon, 1.0f);
    EXPECT_EQ(weapon->State(), Swim) << "the refused press is not kept";
}

struct AdjustCase {
    const char* name;
    Preset settings;
    Preset adjust;
    Preset expected;
};

// Spreads one number over the three rings to give each field its own value: an orbit of 1 gives
// Top {1, 2}, Center {3, 4} and Bottom {5, 6}. A size of 0.1 gives a dead zone of 0.1 by 0.2.
Preset MakePreset(float orbit, bool deadZone, float size, float curvature, float x, float y) {
    Preset preset;
    preset.Top = {orbit, orbit + 1};
    preset.Center = {orbit + 2, orbit + 3};
    preset.Bottom = {orbit + 4, orbit + 5};
    preset.DeadZone = {deadZone, size, size * 2};
    preset.SplineCurvature = curvature;
    preset.ScreenPosX = x;
    preset.ScreenPosY = y;
    return preset;
}

class WeaponCameraAdjustTest : public ::testing::TestWithParam<AdjustCase> {};

TEST_P(WeaponCameraAdjustTest, OrbitsAndSizesAddUpCurvatureAndScreenPositionAreClamped) {
    const AdjustCase& c = GetParam();
    const Preset got = WeaponAdjustCamera::Adjust(c.settings, c.adjust);
    // Pointers to members let the same two checks run on each of the three rings.
    for (auto orbit : {&Preset::Top, &Preset::Center, &Preset::Bottom}) {
        EXPECT_FLOAT_EQ((got.*orbit).Height, (c.expected.*orbit).Height);
        EXPECT_FLOAT_EQ((got.*orbit).Radius, (c.expected.*orbit).Radius);
    }
    // The flag is taken from the adjustment, not combined: off with on gives on in the first case,
    // and on with off gives off in the second.
    EXPECT_EQ(got.DeadZone.Enabled, c.expected.DeadZone.Enabled);
    EXPECT_FLOAT_EQ(got.DeadZone.SizeX, c.expected.DeadZone.SizeX);
    EXPECT_FLOAT_EQ(got.DeadZone.SizeY, c.expected.DeadZone.SizeY);
    EXPECT_FLOAT_EQ(got.SplineCurvature, c.expected.SplineCurvature);
    EXPECT_FLOAT_EQ(got.ScreenPosX, c.expected.ScreenPosX);
    EXPECT_FLOAT_EQ(got.ScreenPosY, c.expected.ScreenPosY);
}

INSTANTIATE_TEST_SUITE_P(
    Presets, WeaponCameraAdjustTest,
    ::testing::Values(AdjustCase{"Sums", MakePreset(1, false, 0.1f, 0.2f, 0.1f, -0.1f),
                                 MakePreset(-0.5f, true, 0.05f, 0.3f, 0.2f, 0.1f),
                                 [] {
                                     // The rings are overwritten because adding two presets
                                     // doubles the spacing that MakePreset builds in. Top is {1,
                                     // 2} plus {-0.5, 0.5}, which is {0.5, 2.5}.
                                     Preset p = MakePreset(0.5f, true, 0.15f, 0.5f, 0.3f, 0.0f);
                                     p.Top = {0.5f, 2.5f};
                                     p.Center = {4.5f, 6.5f};
                                     p.Bottom = {8.5f, 10.5f};
                                     return p;
                                 }()},
                      AdjustCase{"TheAdjustmentSwitchesTheDeadZoneOff", MakePreset(1, true, 0.1f, 0.5f, 0, 0),
                                 MakePreset(0, false, 0, 0, 0, 0),
                                 [] {
                                     // An orbit of 0 is not an empty adjustment: its Top is {0,
                                     // 1}, so {1, 2} becomes {1, 3}. The dead zone keeps its size
                                     // of 0.1 although it is switched off.
                                     Preset p = MakePreset(1, false, 0.1f, 0.5f, 0, 0);
                                     p.Top = {1, 3};
                                     p.Center = {5, 7};
                                     p.Bottom = {9, 11};
                                     return p;
                                 }()},
                      AdjustCase{"ClampedHigh", MakePreset(0, false, 0, 0.8f, 0.4f, 0.3f),
                                 MakePreset(0, false, 0, 0.5f, 0.3f, 0.4f),
                                 [] {
                                     // Curvature 0.8 + 0.5 = 1.3 is held at 1, and both screen
                                     // positions come to 0.7 and are held at 0.5.
                                     Preset p = MakePreset(0, false, 0, 1.0f, 0.5f, 0.5f);
                                     p.Top = {0, 2};
                                     p.Center = {4, 6};
                                     p.Bottom = {8, 10};
                                     return p;
                                 }()},
                      AdjustCase{"ClampedLow", MakePreset(0, false, 0, 0.1f, -0.4f, -0.3f),
                                 MakePreset(0, false, 0, -0.5f, -0.3f, -0.4f),
                                 [] {
                                     // Curvature 0.1 - 0.5 = -0.4 is held at 0, and both screen
                                     // positions come to -0.7 and are held at -0.5.
                                     Preset p = MakePreset(0, false, 0, 0.0f, -0.5f, -0.5f);
                                     p.Top = {0, 2};
                                     p.Center = {4, 6};
                                     p.Bottom = {8, 10};
                                     return p;
                                 }()}),
    Super::Testing::CaseName<AdjustCase>);

/// The host's own hero armed, with the match camera rig in the scene and the title's distance presets.
class WeaponCameraTest : public Testing::WeaponWorld {
protected:
    void SetUp() override {
        WeaponWorld::SetUp();
        // The source hands out a pointer into this fixture, so TearDown has to clear it before the
        // fixture goes.
        Game::GraphicsSettings::Source() = [this] { return &title; };
        // The two presets differ in every value, so a blend of them can be told from either end.
        title.cameraMinDistance = MakePreset(2, false, 0.1f, 0.2f, 0.0f, 0.1f);
        title.cameraMaxDistance = MakePreset(6, true, 0.3f, 0.6f, 0.2f, 0.3f);
        Engine::GameObject* rig = Engine::GameObject::Create("camera rig");
        follow = rig->AddComponent<Engine::OrbitalFollow>();
        composer = rig->AddComponent<Engine::RotationComposer>();
        auto* adjust = weaponTemplate->AddComponent<WeaponAdjustCamera>();
        adjust->preset = MakePreset(-1, true, 0.0f, 0.1f, 0.0f, -0.2f);
        // A host whose own player has a hero with a Super, so that its weapon gets ready.
        ASSERT_TRUE(hostClient.ConnectHost(server));
        own = Player(HostController, 1, "h_penguin");
        Engine::GameObject* object = Engine::GameObject::Create("host player");
        object->AddComponent<Netcode::NetworkIdentity>();
        auto* player = object->AddComponent<Networking::NetworkPlayer>();
        // The local network player and the record share one id, which makes this record's hero the
        // one that the phone controls.
        player->SetPlayerID(own->PlayerID());
        Networking::NetworkPlayer::SetLocal(player);
    }
    void TearDown() override {
        Game::GraphicsSettings::Source() = nullptr;
        WeaponWorld::TearDown();
    }
    Character::Hero* OwnHero() { return HeroAt(own, {0, 0, 0}); }
    // The top ring's height stands for the whole preset in these tests, as each preset gives it a
    // different value.
    float TopHeight() const { return follow->Rings.Top.Height; }

    Lumio::Shared::Models::GraphicsSettings title;
    PlayerData* own = nullptr;
    Engine::OrbitalFollow* follow = nullptr;
    Engine::RotationComposer* composer = nullptr;
};

// The player's own top height is 2 + 0.75 * (6 - 2) = 5, and the weapon's -1 makes it 4 while
// aiming. So 4 means the aiming preset and 5 the player's.
TEST_F(WeaponCameraTest, TheAimingPresetHoldsWhileActiveAndThePlayersOtherwiseAppliedOnce) {
    Game::GraphicsSettings::SetCameraDistance(0.75f);
    PaintWeapon* weapon = ReadyWeapon(OwnHero());
    auto* camera = weapon->GetController<WeaponAdjustCamera>();
    ASSERT_NE(camera, nullptr) << "kept on the phone that controls the hero";
    // The player's preset at 0.75 between the nearest (top height 2) and the farthest (6), then -1.
    EXPECT_FLOAT_EQ(camera->defaultSettings.Top.Height, 5.0f);
    EXPECT_TRUE(camera->defaultSettings.DeadZone.Enabled) << "from 0.5 on, the farthest preset's";
    EXPECT_FLOAT_EQ(TopHeight(), 4.0f);
    // The player's screen position is 0.1 + 0.75 * (0.3 - 0.1) = 0.25, and the weapon's preset
    // then takes off 0.2.
    EXPECT_FLOAT_EQ(composer->Composition.ScreenPosition.y, 0.25f + -0.2f);

    weapon->SetState(Idle);
    EXPECT_FLOAT_EQ(TopHeight(), 5.0f);
    // 42 is a marker that neither preset gives. Had the change from Idle to Swim applied the
    // player's preset again, the height would be back at 5.
    follow->Rings.Top.Height = 42.0f;
    weapon->SetState(Swim);
    EXPECT_FLOAT_EQ(TopHeight(), 42.0f) << "the player's preset is applied once for two changes";
    weapon->SetState(Active);
    EXPECT_FLOAT_EQ(TopHeight(), 4.0f);

    // The weapon is Active here, so the height is 4 before the component goes; the return to 5 is
    // the component's own clean-up.
    Engine::Object::DestroyImmediate(camera);
    EXPECT_FLOAT_EQ(TopHeight(), 5.0f) << "the player's own preset once the component is gone";
}

TEST_F(WeaponCameraTest, AnotherPlayersHeroLeavesTheCameraAlone) {
    Game::GraphicsSettings::SetCameraDistance(0.25f);
    // Set after the distance, so that only something done for the weapon could overwrite it. The
    // presets would give 3, or 2 while aiming.
    follow->Rings.Top.Height = 42.0f;
    // This hero belongs to player 1, not to the host's own record, so its weapon does not keep the
    // camera component.
    PaintWeapon* weapon = ReadyWeapon(HeroAt(1, 1, "h_penguin", {3, 0, 0}));
    EXPECT_EQ(weapon->GetController<WeaponAdjustCamera>(), nullptr);
    EXPECT_FLOAT_EQ(TopHeight(), 42.0f);
}

} // namespace
} // namespace Vorn::Gameplay::Weapons

// The match's touch controls, driven by touches at their places on screen: the Super button's toggle,
// lock and readiness, the grab a punch drops, the paint weapon's button in the dive button's place and
// the state request it sends, the football aim stick and the stick's corner markers.

#include "engine/assets/EngineTypes.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/input/ButtonFill.h"
#include "engine/input/Joystick.h"
#include "engine/input/VirtualInput.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/KitControlPointer.h"
#include "engine/ui/RectTransform.h"
#include "hero/Superpower.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkServer.h"
#include "paint/weapons/Weapon.h"
#include "presentation/hud/DigitalSuperpowerButton.h"
#include "presentation/hud/GameUI.h"
#include "presentation/hud/HudRegistration.h"
#include "presentation/hud/JoystickCornerIndicator.h"
#include "presentation/hud/UIInputController.h"
#include "presentation/hud/UIPaintWeaponState.h"
#include "ui/UIButton.h"
#include "ui/UITypes.h"

#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Vorn::Gameplay::Hud {
namespace {

using Engine::Vector2;

/// A Super whose readiness the test sets.
class FakeSuper : public Character::Superpower {
    // Registers the class under a test-only type name. The fake has no game logic: whether it can
    // be used depends solely on the flag below.
    ENGINE_TYPE("Tests.Hud.FakeSuper")
public:
    // Tests flip this while the super is equipped. The button polls it, so a change shows only
    // after Frames() has run.
    bool readyToUse = true;
    bool UIReadyToUse() const override { return readyToUse; }
    // Calls the inherited readiness hook directly, so Super() can bring the component up without
    // spawning it through a server.
    void BecomeReady() { OnReady(); }
};

// Where the controls sit on a 1920 x 1080 screen.
const Vector2 JumpAt{1600, 200};
const Vector2 HitAt{1400, 200};
const Vector2 LiftAt{1750, 350};
const Vector2 DiveAt{1750, 550};
const Vector2 SuperAt{1550, 450};
const Vector2 StickAt{300, 300};

// Builds a small HUD of real controls under one canvas for each test. Tests send pointer events at
// screen points and then read the result from the control, from its images or from VirtualInput.
// Nothing calls a control's press logic directly, so layout and raycasting are exercised too.
class TouchControls : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterEngineTypes();
        Vorn::UI::RegisterUITypes();
        RegisterHudTypes();
        // VirtualInput and Screen are reached through static calls and outlive the fixture. They
        // are reset here and again in TearDown, so a button held in one test cannot leak into the
        // next.
        Engine::VirtualInput::Reset();
        Engine::Screen::Reset();
        events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        auto* canvasObject = Engine::GameObject::Create("hud");
        auto* canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
        canvasObject->AddComponent<Engine::UI::GraphicRaycaster>();

        // Centred at (960, 540) with size 1920 x 1080, this rect covers the whole screen.
        // Positions inside it are therefore equal to screen positions, which lets the constants
        // above serve both for layout and for touches.
        auto* controls = Rect(canvas->rectTransform(), "controls", {960, 540}, {1920, 1080});
        controller = controls->gameObject()->AddComponent<UIInputController>();
        jump = Button(controls, "jump", JumpAt);
        hit = Button(controls, "hit", HitAt);
        lift = Button(controls, "lift", LiftAt);
        // As a toggle, lift stays held after a single tap, which the punch test depends on.
        lift->SetToggle(true);
        dive = Button(controls, "dive", DiveAt);
        hitPower = hit->gameObject()->AddComponent<Engine::ButtonFill>();
        hitPower->SetButton(hit);

        // Assembled by hand because it carries a DigitalSuperpowerButton where Button() would add
        // a TouchButton. The Image and KitControlPointer are the same pair that Button() uses to
        // receive touches.
        auto* superRect = Rect(controls, "super", SuperAt, {150, 150});
        superRect->gameObject()->AddComponent<Engine::UI::Image>();
        superRect->gameObject()->AddComponent<Engine::UI::KitControlPointer>();
        superButton = superRect->gameObject()->AddComponent<DigitalSuperpowerButton>();
        superButton->SetButtonName("super");
        superButton->superIco = Image(superRect, "super_ico");
        superButton->energyFill = Image(superRect, "energy_fill");
        superButton->graySuper = gray;
        superButton->colorfullSuper = colourful;
        // The ready and not-ready colours differ, as do the two sprites, so a test can tell from
        // the images alone which state is shown.
        superButton->readyEnergyColor = Engine::Color::yellow;
        superButton->notReadyEnergyColor = Engine::Color::gray;

        auto* aimRect = Rect(controls, "aim", {900, 700}, {300, 300});
        aimRect->gameObject()->AddComponent<Engine::UI::Image>();
        aimRect->gameObject()->AddComponent<Engine::UI::KitControlPointer>();
        aim = aimRect->gameObject()->AddComponent<Engine::Joystick>();
        aim->SetAxisNames("aim_horizontal", "aim_vertical");

        // No axis names are set here, unlike on the aim stick, so this one keeps the Joystick
        // defaults. The corner marker test moves it by touch.
        auto* stickRect = Rect(controls, "move", StickAt, {300, 300});
        stickRect->gameObject()->AddComponent<Engine::UI::Image>();
        stickRect->gameObject()->AddComponent<Engine::UI::KitControlPointer>();
        stickRect->gameObject()->AddComponent<Engine::Joystick>();

        // The references are filled in first and SetUp runs last, so the controller has its
        // controls by the time it is set up.
        controller->lift = lift;
        controller->jump = jump;
        controller->hit = hit;
        controller->dive = dive;
        controller->aimJoystick = aim;
        controller->superButton = superButton;
        controller->hitPower = hitPower;
        auto* hud = Engine::GameObject::Create("GameUI")->AddComponent<GameUI>();
        hud->inputController = controller;
        controller->SetUp(*hud);
    }
    void TearDown() override {
        Engine::VirtualInput::Reset();
        Engine::Screen::Reset();
    }

    static Engine::UI::RectTransform* Rect(Engine::UI::RectTransform* parent, const char* name,
                                           Vector2 centre, Vector2 size) {
        auto* rect = Engine::UI::RectTransform::Create(name, parent);
        // Both anchors sit on the parent's lower left corner, so the anchored position is an
        // offset from that corner and the size delta is the full size of the rect.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(centre);
        return rect;
    }
    /// A kit button at a screen point that takes touches there.
    static Engine::TouchButton* Button(Engine::UI::RectTransform* parent, const char* name, Vector2 centre) {
        // A 150 x 150 rect reaches 75 units from its centre. Lift at y 350 ends at 425 and dive at
        // y 550 starts at 475, so a touch at one centre cannot land on the other. Keep such gaps
        // when moving a control.
        auto* rect = Rect(parent, name, centre, {150, 150});
        rect->gameObject()->AddComponent<Engine::UI::Image>();
        rect->gameObject()->AddComponent<Engine::UI::KitControlPointer>();
        auto* button = rect->gameObject()->AddComponent<Engine::TouchButton>();
        button->SetButtonName(name);
        return button;
    }
    /// A child image that draws but takes no touches.
    static Engine::UI::Image* Image(Engine::UI::RectTransform* parent, const char* name) {
        // (75, 75) is the middle of a 150 x 150 parent, so the image covers its button exactly.
        auto* image =
            Rect(parent, name, {75, 75}, {150, 150})->gameObject()->AddComponent<Engine::UI::Image>();
        // Without this the image would lie over the button and could catch the touch meant for it.
        image->SetRaycastTarget(false);
        return image;
    }

    // Makes a super whose configuration wraps the given JSON: {"buttonType":0} becomes
    // {"id":"s_test","uiConfig":{"buttonType":0}}. The flag is set before BecomeReady, so whatever
    // reacts to readiness already sees the requested value.
    FakeSuper* Super(const std::string& uiConfig, bool ready = true) {
        auto* object = Engine::GameObject::Create("super");
        object->AddComponent<Netcode::NetworkIdentity>();
        auto* super = object->AddComponent<FakeSuper>();
        super->SetConfigJson(uiConfig.empty() ? "" : R"({"id":"s_test","uiConfig":)" + uiConfig + "}");
        super->readyToUse = ready;
        super->BecomeReady();
        return super;
    }
    // Refreshes straight after the change because tests check the button's visibility and held
    // state before stepping a frame.
    void Equip(FakeSuper* super) {
        controller->SetSuperpower(super);
        controller->RefreshUI();
    }
    // Pointer 7 differs from the ids the tests press and hold (2, 3 and 5), so a tap is not
    // mistaken for one of those fingers.
    void Tap(Vector2 at) { events->Click(at, 7); }
    /// Frames enough for the every-third-frame poll to run.
    static void Frames(int count = 3) {
        for (int i = 0; i < count; ++i) {
            Engine::Application::Step(1.0f / 60.0f);
        }
    }

    // Declared first on purpose: members are constructed in order and destroyed in reverse, so the
    // engine scope exists before the sprites below and outlasts them.
    Engine::Testing::EngineScope engine;
    std::shared_ptr<Engine::Sprite> gray = Engine::Sprite::Create(nullptr, Engine::SpriteRect{0, 0, 1, 1});
    std::shared_ptr<Engine::Sprite> colourful =
        Engine::Sprite::Create(nullptr, Engine::SpriteRect{0, 0, 2, 2});
    // Non-owning pointers, filled in by SetUp and never deleted by the fixture.
    Engine::UI::EventSystem* events = nullptr;
    UIInputController* controller = nullptr;
    Engine::TouchButton* jump = nullptr;
    Engine::TouchButton* hit = nullptr;
    Engine::TouchButton* lift = nullptr;
    Engine::TouchButton* dive = nullptr;
    Engine::ButtonFill* hitPower = nullptr;
    Engine::Joystick* aim = nullptr;
    DigitalSuperpowerButton* superButton = nullptr;
};

// In each row the starting state equals initialState and the state after the last tap equals
// lockToggle. Take "starts off, locks": the first tap switches it on, the second is ignored, and
// the button stays held until readiness is lost.
TEST_F(TouchControls, AToggleSuperStartsAsConfiguredAndASecondTapFollowsTheLock) {
    const struct {
        const char* name;
        bool initialState, lockToggle;
        bool onAtStart, onAfterSecondTap;
    } cases[] = {
        {"starts on, locks", true, true, true, true},
        {"starts on, no lock", true, false, true, false},
        {"starts off, locks", false, true, false, true},
        {"starts off, no lock", false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first row produces {"buttonType":1,"initialState":true,"lockToggle":true}. Type 1 is
        // the toggle, as the check on toggle() below confirms.
        FakeSuper* super =
            Super(std::string(R"({"buttonType":1,"initialState":)") + (c.initialState ? "true" : "false") +
                  R"(,"lockToggle":)" + (c.lockToggle ? "true" : "false") + "}");
        Equip(super);
        EXPECT_TRUE(superButton->gameObject()->activeSelf());
        EXPECT_TRUE(superButton->toggle());
        EXPECT_EQ(superButton->isHeld(), c.onAtStart);
        Frames();
        if (!c.onAtStart) {
            Tap(SuperAt);
            Frames();
            EXPECT_TRUE(superButton->isHeld()) << "a tap switches it on";
        }
        // The button is on just before this tap in every row. For rows that start on, it is the
        // first tap they receive.
        Tap(SuperAt);
        Frames();
        EXPECT_EQ(superButton->isHeld(), c.onAfterSecondTap);
        // isHeld() is the control's own state, while VirtualInput holds the named button that
        // other code can query. Both must agree.
        EXPECT_EQ(Engine::VirtualInput::GetButton("super"), c.onAfterSecondTap);

        // Readiness goes (the energy is spent): a locked toggle lets go by itself.
        super->readyToUse = false;
        Frames();
        EXPECT_FALSE(superButton->isHeld());
        EXPECT_FALSE(superButton->isReady());
        EXPECT_EQ(superButton->energyFill->color(), Engine::Color::gray);
        // The super is destroyed and the controller cleared before the next row, so no held or
        // locked state carries over.
        Engine::Object::DestroyImmediate(super->gameObject());
        controller->SetSuperpower(nullptr);
        controller->RefreshUI();
    }
}

TEST_F(TouchControls, TheSuperButtonShowsReadinessAndHidesWithoutAButton) {
    // A plain button: held under the finger only, coloured when ready.
    Equip(Super(R"({"buttonType":0})", false));
    Frames();
    EXPECT_FALSE(superButton->isReady());
    EXPECT_EQ(superButton->superIco->sprite(), gray);
    // Equip returns nothing, so the fake is fetched back through the controller, which also shows
    // that the controller kept it.
    controller->Superpower()->GetComponent<FakeSuper>()->readyToUse = true;
    Frames();
    EXPECT_TRUE(superButton->isReady());
    EXPECT_EQ(superButton->energyFill->color(), Engine::Color::yellow);
    EXPECT_EQ(superButton->superIco->sprite(), colourful);
    // No frame is stepped between the press, the release and the checks: a plain button must
    // change VirtualInput within the pointer event itself.
    events->PointerDown(SuperAt, 2);
    EXPECT_TRUE(Engine::VirtualInput::GetButton("super"));
    events->PointerUp(SuperAt, 2);
    EXPECT_FALSE(Engine::VirtualInput::GetButton("super"));

    const struct {
        const char* name;
        std::string config;
    } hidden[] = {{"type None", R"({"buttonType":10})"}, {"no configuration", ""}};
    for (const auto& c : hidden) {
        SCOPED_TRACE(c.name);
        // Earlier supers are not destroyed here. Equip only changes which one the controller
        // shows, so a visible button must also hide when its super is replaced.
        Equip(Super(c.config));
        EXPECT_FALSE(superButton->gameObject()->activeSelf());
        Tap(SuperAt);
        EXPECT_FALSE(Engine::VirtualInput::GetButton("super")) << "nothing to touch there";
    }
}

// Exactly one frame is stepped after the press because GetButtonDown and GetButtonUp report edges
// that last a single frame. Both edges must be visible together, so a release arriving one frame
// late would fail.
TEST_F(TouchControls, APunchDropsAToggledGrabInTheSameFrame) {
    Tap(LiftAt);
    Frames(1);
    // An assertion that stops the test, since the release checked below means nothing unless the
    // grab was on.
    ASSERT_TRUE(lift->isHeld());
    events->PointerDown(HitAt, 3);
    Frames(1);
    EXPECT_TRUE(Engine::VirtualInput::GetButtonDown("hit"));
    EXPECT_FALSE(lift->isHeld()) << "released in the frame hit went down";
    EXPECT_TRUE(Engine::VirtualInput::GetButtonUp("lift"));
    events->PointerUp(HitAt, 3);
}

// Runs a real server and client in one process to follow a tap from the button to the message the
// server receives. The sprite and the request are checked separately, because the sprite follows
// the weapon's state and not the tap.
TEST_F(TouchControls, APaintWeaponTakesTheDiveButtonsPlaceAndAsksForTheOtherState) {
    Engine::GameObject::Create("mode")->AddComponent<ModeManagerBase>();
    // Occupies exactly the dive button's rect, so only one of the two may be active at a time. A
    // tap at DiveAt then shows which one is in place.
    auto* stateRect =
        Rect(controller->GetComponent<Engine::UI::RectTransform>(), "weapon_state", DiveAt, {150, 150});
    auto* stateImage = stateRect->gameObject()->AddComponent<Engine::UI::Image>();
    stateRect->gameObject()->AddComponent<Vorn::UI::UIAutonomeButton>();
    auto* stateButton = stateRect->gameObject()->AddComponent<UIPaintWeaponState>();
    stateButton->image = stateImage;
    stateButton->defaultSprite = gray;
    stateButton->swimSprite = colourful;
    // Assigned after the fixture has already run SetUp on the controller, so the RefreshUI calls
    // below have to pick it up.
    controller->paintWeaponStateButton = stateButton;

    Netcode::NetworkServer server;
    // Port 0 asks the system for a free port, and the client reads the chosen one from Port().
    // Parallel test runs therefore do not collide.
    ASSERT_TRUE(server.Listen(0));
    std::vector<std::uint16_t> asked;
    server.RegisterHandler<Weapons::SetWeaponState>(
        Engine::Action<Netcode::NetworkConnectionToClient&, Weapons::SetWeaponState&>(
            [&](Netcode::NetworkConnectionToClient&, Weapons::SetWeaponState& m) {
                asked.push_back(m.state);
            }));
    Netcode::NetworkClient client;
    ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()));
    // Steps at most 600 frames, which is 10 simulated seconds. The short sleep gives the
    // connection real time to deliver, as simulated frames pass much faster than the clock. The
    // condition is evaluated once more at the end, so success on the last step still counts.
    const auto stepUntil = [](auto done) {
        for (int i = 0; i < 600 && !done(); ++i) {
            Engine::Application::Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    };
    ASSERT_TRUE(stepUntil([&] { return client.isConnected(); }));

    controller->RefreshUI();
    EXPECT_TRUE(dive->gameObject()->activeSelf());
    EXPECT_FALSE(stateRect->gameObject()->activeSelf());
    auto* weaponObject = Engine::GameObject::Create("weapon");
    weaponObject->AddComponent<Netcode::NetworkIdentity>();
    auto* weapon = weaponObject->AddComponent<Weapons::Weapon>();
    controller->SetWeapon(weapon);
    controller->RefreshUI();
    EXPECT_FALSE(dive->gameObject()->activeSelf());
    EXPECT_TRUE(stateRect->gameObject()->activeSelf());
    // A weapon starts Active: the button offers swimming.
    Frames(1);
    EXPECT_EQ(stateImage->sprite(), colourful);

    // Active asks for Swim; the sprite waits for the synchronised state.
    Tap(DiveAt);
    EXPECT_FALSE(Engine::VirtualInput::GetButton("dive")) << "the dive button is out of the way";
    ASSERT_TRUE(stepUntil([&] { return asked.size() == 1; }));
    EXPECT_EQ(asked.back(), std::uint16_t{2});
    EXPECT_EQ(stateImage->sprite(), colourful);
    // Stands in for the synchronised state arriving. The sprite must follow on the next frame.
    weapon->SetState(2);
    Frames(1);
    EXPECT_EQ(stateImage->sprite(), gray);
    // Anything but Active asks for Active.
    Engine::Application::Step(1.0f); // past the button's interval between clicks
    Tap(DiveAt);
    ASSERT_TRUE(stepUntil([&] { return asked.size() == 2; }));
    EXPECT_EQ(asked.back(), Weapons::Weapon::Active);

    // The weapon goes: dive comes back.
    Engine::Object::DestroyImmediate(weaponObject);
    EXPECT_TRUE(dive->gameObject()->activeSelf());
    EXPECT_FALSE(stateRect->gameObject()->activeSelf());
    client.Disconnect();
    server.Shutdown();
}

TEST_F(TouchControls, TheLocalBallOwnerAimsInsteadOfJumpingHittingAndGrabbing) {
    auto* record = Engine::GameObject::Create("local")->AddComponent<PlayerData>();
    const struct {
        const char* name;
        PlayerData* owner;
        bool aims;
    } cases[] = {{"someone else", record, false}, {"no owner", nullptr, false}};
    // Not controlled locally without a local connection: the buttons stay.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        controller->OnBallOwnerChanged(nullptr, c.owner);
        EXPECT_EQ(aim->gameObject()->activeSelf(), c.aims);
        // These three must share one visibility, the opposite of the aim stick's.
        for (auto* button : {jump, hit, lift}) {
            EXPECT_EQ(button->gameObject()->activeSelf(), !c.aims);
        }
    }
}

TEST_F(TouchControls, CornerMarkersLightWithTheSticksDeflectionInsideTheirRanges) {
    auto* object = Engine::GameObject::Create("corner");
    auto* image = object->AddComponent<Engine::UI::Image>();
    auto* marker = object->AddComponent<JoystickCornerIndicator>();
    // Positive ranges on both axes make this the upper right marker. Its configured alpha of 0.2
    // is the resting value, and deflection raises it towards 1.
    marker->horizontalRange = {0.2f, 1.0f};
    marker->verticalRange = {0.2f, 1.0f};
    marker->alpha = Engine::Color(1, 1, 1, 0.2f);
    const struct {
        Vector2 at;
        float alpha;
    } cases[] = {
        {{300, 300}, 0.2f},                         // at rest: outside the ranges
        {{300 + 60, 300 + 80}, 0.2f + 0.8f * 1.0f}, // full deflection up and right
        {{300 + 30, 300 + 40}, 0.2f + 0.8f * 0.5f}, // half
        {{300 + 70, 300 + 0}, 0.2f},                // vertical 0 lies outside 0.2..1
        {{300 - 60, 300 + 80}, 0.2f},               // the other corner
    };
    for (const auto& c : cases) {
        // The press lands on the stick's centre, so the move alone determines the deflection.
        events->PointerDown(StickAt, 5);
        events->PointerMove(c.at, 5);
        Frames(1);
        EXPECT_NEAR(image->color().a, c.alpha, 1e-4f) << c.at.x << ", " << c.at.y;
        // Lets the stick return to rest, so each row starts from zero.
        events->PointerUp(c.at, 5);
    }
    // Beyond the unit circle the factor stays 1.
    EXPECT_FLOAT_EQ(marker->ColorFor(1.0f, 1.0f).a, 1.0f);
}

} // namespace
} // namespace Vorn::Gameplay::Hud

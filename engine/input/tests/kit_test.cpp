#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "engine/input/ButtonFill.h"
#include "engine/input/Joystick.h"
#include "engine/input/TouchButton.h"
#include "engine/input/VirtualInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

/// A button that refuses to let go while locked, as a locking toggle does.
class LockingButton : public TouchButton {
    ENGINE_TYPE("Tests.LockingButton")
public:
    bool releaseLocked = false;
    bool Release() override { return releaseLocked ? false : TouchButton::Release(); }
};

class KitTest : public ::testing::Test {
protected:
    KitTest() { VirtualInput::Reset(); }
    ~KitTest() override { VirtualInput::Reset(); }

    template <class T = TouchButton>
    static T* MakeButton(const std::string& name) {
        auto* button = GameObject::Create(name)->AddComponent<T>();
        button->SetButtonName(name);
        return button;
    }

    struct Read {
        bool held, down, up;
        bool operator==(const Read&) const = default;
    };
    static Read ReadButton(const std::string& name) {
        return {VirtualInput::GetButton(name), VirtualInput::GetButtonDown(name),
                VirtualInput::GetButtonUp(name)};
    }

    Testing::EngineScope engine;
};

TEST_F(KitTest, ButtonHeldDownAndUpAcrossFramesWithEvents) {
    auto* jump = MakeButton("jump");
    std::vector<std::string> events;
    jump->onPressed() += Action<>([&] { events.push_back("pressed"); });
    jump->onReleased() += Action<>([&] { events.push_back("released"); });

    jump->OnPointerDown();
    Application::Step(0.016f);
    EXPECT_EQ(ReadButton("jump"), (Read{true, true, false}));
    Application::Step(0.016f);
    EXPECT_EQ(ReadButton("jump"), (Read{true, false, false}));
    jump->OnPointerUp();
    Application::Step(0.016f);
    EXPECT_EQ(ReadButton("jump"), (Read{false, false, true}));
    Application::Step(0.016f);
    EXPECT_EQ(ReadButton("jump"), (Read{false, false, false}));
    EXPECT_THAT(events, ::testing::ElementsAre("pressed", "released"));
}

TEST_F(KitTest, ToggleSwitchesOnOneTouchAndOffOnTheNext) {
    auto* lift = MakeButton("lift");
    lift->SetToggle(true);
    lift->OnPointerDown();
    lift->OnPointerUp();
    EXPECT_TRUE(lift->isHeld());
    lift->OnPointerDown();
    EXPECT_FALSE(lift->isHeld());
}

TEST_F(KitTest, AnOverriddenReleaseMayRefuse) {
    auto* super = MakeButton<LockingButton>("super");
    super->SetToggle(true);
    super->OnPointerDown();
    super->releaseLocked = true;
    super->OnPointerDown();
    EXPECT_TRUE(super->isHeld()) << "a locked toggle stays on";
    EXPECT_FALSE(super->Release());
    super->releaseLocked = false;
    EXPECT_TRUE(super->Release());
    EXPECT_FALSE(super->isHeld());
    EXPECT_FALSE(super->Release()) << "releasing an idle button reports nothing done";
}

TEST_F(KitTest, ButtonsAreRegisteredOnlyWhileEnabled) {
    auto* hit = MakeButton("hit");
    EXPECT_TRUE(VirtualInput::ButtonExists("hit"));
    hit->Press();
    hit->SetEnabled(false);
    EXPECT_FALSE(VirtualInput::ButtonExists("hit"));
    EXPECT_EQ(hit->virtualButton(), nullptr);
    EXPECT_FALSE(hit->Press());
    hit->SetEnabled(true);
    EXPECT_TRUE(VirtualInput::ButtonExists("hit"));
    EXPECT_FALSE(hit->isHeld()) << "disabling let it go";
    Object::DestroyImmediate(hit->gameObject());
    EXPECT_FALSE(VirtualInput::ButtonExists("hit"));
}

TEST_F(KitTest, NamesSharedByTwoButtonsAndScriptedNames) {
    auto* a = MakeButton("hit");
    auto* b = MakeButton("hit");
    VirtualInput::SetButtonDown("hit");
    EXPECT_TRUE(a->isHeld());
    EXPECT_TRUE(b->isHeld());
    b->Release();
    EXPECT_TRUE(VirtualInput::GetButton("hit"));
    VirtualInput::SetButtonUp("hit");
    EXPECT_FALSE(VirtualInput::GetButton("hit"));

    EXPECT_FALSE(VirtualInput::ButtonExists("dive"));
    VirtualInput::SetButtonDown("dive");
    Application::Step(0.016f);
    EXPECT_EQ(ReadButton("dive"), (Read{true, true, false}));
    VirtualInput::SetAxis("aim_horizontal", 3.0f);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("aim_horizontal"), 1.0f);
}

TEST_F(KitTest, ACopiedButtonDrivesItsOwnVirtualButton) {
    auto* original = MakeButton("jump");
    original->SetToggle(true);
    auto* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->buttonName(), "jump");
    EXPECT_TRUE(copy->toggle());
    EXPECT_EQ(VirtualInput::Buttons("jump").size(), 2u);
    copy->OnPointerDown();
    EXPECT_TRUE(copy->isHeld());
    EXPECT_FALSE(original->isHeld());
}

TEST_F(KitTest, FillRisesWhileHeldAndDropsOnRelease) {
    auto* hit = MakeButton("hit");
    auto* fill = hit->gameObject()->AddComponent<ButtonFill>();
    fill->SetButton(hit);
    fill->SetFillDuration(0.5f);
    int filled = 0;
    fill->onFilled() += Action<>([&] { ++filled; });
    hit->Press();
    Application::Step(0.25f);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 1e-5f);
    Application::Step(0.25f);
    Application::Step(0.25f);
    EXPECT_TRUE(fill->isFull());
    EXPECT_EQ(filled, 1);
    hit->Release();
    Application::Step(0.25f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
}

TEST_F(KitTest, StickDrivesItsAxesWithinRangeAndRecentresOnPointerUp) {
    auto* stick = GameObject::Create("move")->AddComponent<Joystick>();
    stick->SetCentre(Vector2(200, 200));
    stick->SetMovementRange(100.0f);
    struct Case {
        Vector2 pointer;
        Vector2 axes;
    };
    const Case cases[] = {
        {{250, 200}, {0.5f, 0.0f}},
        {{200, 100}, {0.0f, -1.0f}},
        {{500, 200}, {1.0f, 0.0f}}, // beyond the range: clamped to it
        {{260, 280}, {0.6f, 0.8f}},
    };
    stick->OnPointerDown(Vector2(200, 200));
    for (const auto& c : cases) {
        stick->OnDrag(c.pointer);
        EXPECT_NEAR(VirtualInput::GetAxis("horizontal"), c.axes.x, 1e-5f);
        EXPECT_NEAR(VirtualInput::GetAxis("vertical"), c.axes.y, 1e-5f);
    }
    stick->OnPointerUp();
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("horizontal"), 0.0f);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("vertical"), 0.0f);
    EXPECT_EQ(stick->handlePosition(), Vector2(200, 200));
    stick->OnDrag(Vector2(300, 300));
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("horizontal"), 0.0f) << "no drag without a pointer down";
}

TEST_F(KitTest, AimStickUsesItsOwnAxisNamesAndFloats) {
    auto* aim = GameObject::Create("aim")->AddComponent<Joystick>();
    aim->SetAxisNames("aim_horizontal", "aim_vertical");
    aim->SetFloating(true);
    aim->OnPointerDown(Vector2(900, 300));
    aim->OnDrag(Vector2(900, 350));
    EXPECT_NEAR(VirtualInput::GetAxis("aim_vertical"), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("vertical"), 0.0f);
    aim->SetEnabled(false);
    EXPECT_FALSE(VirtualInput::AxisExists("aim_vertical"));
}

} // namespace
} // namespace Engine

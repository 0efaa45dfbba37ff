#include "UITestSupport.h"
#include "engine/input/ButtonFill.h"
#include "engine/input/Joystick.h"
#include "engine/input/TouchButton.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/KitControlPointer.h"

namespace Engine::UI {
namespace {

using Testing::UITest;

/// A HUD-like canvas: a movement stick bottom left, a jump button and a toggled lift bottom right.
class KitPointerTest : public UITest {
protected:
    KitPointerTest() {
        VirtualInput::Reset();
        events_ = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        Canvas* canvas = MakeCanvas("hud");
        canvas->gameObject()->AddComponent<GraphicRaycaster>();
        root_ = canvas->rectTransform();

        stick_ = Control(root_, "move", {300, 300}, {300, 300})->AddComponent<Joystick>();
        stick_->SetMovementRange(100.0f);
        jump_ = MakeKitButton("jump", {1600, 250});
        lift_ = MakeKitButton("lift", {1750, 400});
        lift_->SetToggle(true);
    }
    ~KitPointerTest() override { VirtualInput::Reset(); }

    /// An image at a screen point with the forwarder beside it.
    GameObject* Control(RectTransform* parent, const char* name, Vector2 centre, Vector2 size) {
        auto* rect = MakeRect(parent, name, {0, 0}, {0, 0}, centre, size);
        rect->gameObject()->AddComponent<Image>();
        rect->gameObject()->AddComponent<KitControlPointer>();
        return rect->gameObject();
    }
    TouchButton* MakeKitButton(const char* name, Vector2 centre) {
        auto* button = Control(root_, name, centre, {150, 150})->AddComponent<TouchButton>();
        button->SetButtonName(name);
        return button;
    }

    EventSystem* events_ = nullptr;
    RectTransform* root_ = nullptr;
    Joystick* stick_ = nullptr;
    TouchButton* jump_ = nullptr;
    TouchButton* lift_ = nullptr;
};

TEST_F(KitPointerTest, TouchesOnAButtonsRectangleHoldItAndTouchesBesideItDoNot) {
    const struct {
        const char* name;
        Vector2 at;
        bool jumpHeld, liftHeld;
    } cases[] = {
        {"centre of jump", {1600, 250}, true, false},     {"edge of jump", {1670, 320}, true, false},
        {"just outside jump", {1680, 250}, false, false}, {"on lift", {1750, 400}, false, true},
        {"empty screen", {1000, 600}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lift_->Release();
        events_->PointerDown(c.at, 3);
        EXPECT_EQ(jump_->isHeld(), c.jumpHeld);
        EXPECT_EQ(lift_->isHeld(), c.liftHeld);
        events_->PointerUp(c.at, 3);
        EXPECT_FALSE(jump_->isHeld());
        EXPECT_EQ(lift_->isHeld(), c.liftHeld) << "a toggle stays on when the finger lifts";
    }
    events_->Click({1750, 400});
    EXPECT_TRUE(lift_->isHeld());
    events_->Click({1750, 400});
    EXPECT_FALSE(lift_->isHeld()) << "the next touch switches it off";
}

TEST_F(KitPointerTest, AFixedStickRestsAtItsRectanglesCentreAndFollowsItsFinger) {
    events_->PointerDown({320, 300}, 1);
    EXPECT_EQ(stick_->centre(), Vector2(300, 300));
    EXPECT_NEAR(VirtualInput::GetAxis("horizontal"), 0.2f, 1e-5f);
    // A small first movement already drags: no threshold holds the stick back.
    events_->PointerMove({300, 302}, 1);
    EXPECT_NEAR(VirtualInput::GetAxis("vertical"), 0.02f, 1e-5f);
    // Off the stick's rectangle the finger still steers it, clamped to its range.
    events_->PointerMove({300, 900}, 1);
    EXPECT_NEAR(VirtualInput::GetAxis("vertical"), 1.0f, 1e-5f);
    // A second finger on the stick neither recentres nor releases it.
    events_->PointerDown({250, 300}, 2);
    events_->PointerUp({250, 300}, 2);
    EXPECT_NEAR(VirtualInput::GetAxis("vertical"), 1.0f, 1e-5f);
    events_->PointerUp({300, 900}, 1);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("vertical"), 0.0f);
    EXPECT_FALSE(stick_->isPressed());

    // Moved by its layout, the stick rests where its rectangle now is.
    stick_->GetComponent<RectTransform>()->SetAnchoredPosition({400, 300});
    events_->PointerDown({400, 250}, 1);
    EXPECT_EQ(stick_->centre(), Vector2(400, 300));
    EXPECT_NEAR(VirtualInput::GetAxis("vertical"), -0.5f, 1e-5f);
}

TEST_F(KitPointerTest, StickAndButtonsTakeSeparateFingersAtOnce) {
    events_->PointerDown({300, 350}, 1);
    events_->PointerDown({1600, 250}, 2);
    EXPECT_NEAR(VirtualInput::GetAxis("vertical"), 0.5f, 1e-5f);
    EXPECT_TRUE(VirtualInput::GetButton("jump"));
    events_->PointerUp({1600, 250}, 2);
    EXPECT_FALSE(VirtualInput::GetButton("jump"));
    EXPECT_NEAR(VirtualInput::GetAxis("vertical"), 0.5f, 1e-5f);
}

TEST_F(KitPointerTest, AFillIndicatorPassesTheTouchToItsButton) {
    auto* hit = MakeKitButton("hit", {1450, 250});
    // The fill indicator's own image lies over the button; touches on it still press "hit".
    auto* fillObject = Control(hit->GetComponent<RectTransform>(), "fill", {75, 75}, {150, 150});
    fillObject->AddComponent<Engine::ButtonFill>()->SetButton(hit);
    events_->PointerDown({1450, 250}, 4);
    EXPECT_TRUE(hit->isHeld());
    events_->PointerUp({1450, 250}, 4);
    EXPECT_FALSE(hit->isHeld());
}

TEST_F(KitPointerTest, DisablingTheForwarderUnderAFingerLetsItsControlGo) {
    events_->PointerDown({1600, 250}, 1);
    events_->PointerDown({300, 380}, 2);
    jump_->GetComponent<KitControlPointer>()->SetEnabled(false);
    stick_->GetComponent<KitControlPointer>()->SetEnabled(false);
    EXPECT_FALSE(jump_->isHeld());
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("vertical"), 0.0f);
}

} // namespace
} // namespace Engine::UI

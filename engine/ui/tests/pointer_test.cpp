#include "UITestSupport.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"

#include <string>
#include <vector>

namespace Engine::UI {
namespace {

using Testing::UITest;

class PointerTest : public UITest {
protected:
    PointerTest() { events_ = GameObject::Create("EventSystem")->AddComponent<EventSystem>(); }

    Canvas* MakeRaycastCanvas(const char* name, int sortingOrder = 0) {
        Canvas* canvas = MakeCanvas(name);
        canvas->SetSortingOrder(sortingOrder);
        canvas->gameObject()->AddComponent<GraphicRaycaster>();
        return canvas;
    }

    /// A 200 x 200 image centred at a screen point, with a button counting its clicks into `log_`.
    Button* MakeButton(RectTransform* parent, const char* name, Vector2 centre) {
        auto* rect = MakeRect(parent, name, {0, 0}, {0, 0}, centre, {200, 200});
        rect->gameObject()->AddComponent<Image>();
        auto* button = rect->gameObject()->AddComponent<Button>();
        button->onClick().Add([this, name] { log_.push_back(name); });
        return button;
    }

    EventTrigger* Trigger(GameObject* object, const char* name) {
        auto* trigger = object->AddComponent<EventTrigger>();
        const std::string prefix = name;
        trigger->onPointerDown().Add([this, prefix](PointerEventData*) { log_.push_back(prefix + " down"); });
        trigger->onPointerUp().Add([this, prefix](PointerEventData*) { log_.push_back(prefix + " up"); });
        trigger->onPointerClick().Add(
            [this, prefix](PointerEventData*) { log_.push_back(prefix + " click"); });
        trigger->onBeginDrag().Add([this, prefix](PointerEventData*) { log_.push_back(prefix + " begin"); });
        trigger->onDrag().Add([this, prefix](PointerEventData* e) {
            log_.push_back(prefix + " drag " + std::to_string(static_cast<int>(e->delta.x)));
        });
        trigger->onEndDrag().Add([this, prefix](PointerEventData*) { log_.push_back(prefix + " end"); });
        trigger->onPointerEnter().Add(
            [this, prefix](PointerEventData*) { log_.push_back(prefix + " enter"); });
        trigger->onPointerExit().Add([this, prefix](PointerEventData*) { log_.push_back(prefix + " exit"); });
        return trigger;
    }

    EventSystem* events_ = nullptr;
    std::vector<std::string> log_;
};

using Log = std::vector<std::string>;

TEST_F(PointerTest, ClickReachesTheTopmostInteractableElement) {
    Canvas* canvas = MakeRaycastCanvas("canvas");
    RectTransform* root = canvas->rectTransform();
    Button* back = MakeButton(root, "back", {500, 500});
    Button* front = MakeButton(root, "front", {550, 500}); // later sibling: drawn above
    MakeButton(root, "apart", {1500, 500});

    events_->Click({540, 500});
    events_->Click({420, 500});
    events_->Click({1500, 500});
    events_->Click({1000, 900}); // nothing there
    EXPECT_EQ(log_, (Log{"front", "back", "apart"}));

    // A group that blocks nothing lets the pointer through to what lies under it.
    log_.clear();
    auto* group = front->gameObject()->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    events_->Click({540, 500});
    EXPECT_EQ(log_, (Log{"back"}));

    // A non-interactable button still catches the pointer but does nothing.
    log_.clear();
    group->SetBlocksRaycasts(true);
    group->SetInteractable(false);
    events_->Click({540, 500});
    EXPECT_TRUE(log_.empty());
    EXPECT_FALSE(front->Press());
    EXPECT_TRUE(back->Press());
    EXPECT_EQ(log_, (Log{"back"}));

    // Sibling order decides: moved to the front, the back button is on top.
    log_.clear();
    back->transform()->SetAsLastSibling();
    events_->Click({540, 500});
    EXPECT_EQ(log_, (Log{"back"}));
}

TEST_F(PointerTest, CanvasOrderDecidesBetweenCanvases) {
    Canvas* low = MakeRaycastCanvas("low", 5);
    Canvas* high = MakeRaycastCanvas("high", 10);
    MakeButton(high->rectTransform(), "high", {500, 500});
    MakeButton(low->rectTransform(), "low", {500, 500});
    events_->Click({500, 500});
    high->SetSortingOrder(0);
    events_->Click({500, 500});
    // A canvas without a raycaster takes no pointer events.
    Object::DestroyImmediate(low->GetComponent<GraphicRaycaster>());
    events_->Click({500, 500});
    EXPECT_EQ(log_, (Log{"high", "low", "high"}));
}

TEST_F(PointerTest, OverlayCanvasesSortAboveCameraCanvases) {
    auto* eye = GameObject::Create("Camera")->AddComponent<Camera>();
    Canvas* world = MakeRaycastCanvas("camera canvas", 100);
    world->SetRenderMode(RenderMode::ScreenSpaceCamera);
    world->SetWorldCamera(eye);
    world->SetPlaneDistance(10);
    Canvas* overlay = MakeRaycastCanvas("overlay");
    MakeButton(world->rectTransform(), "camera", {500, 500});
    MakeButton(overlay->rectTransform(), "overlay", {500, 700});
    events_->Click({500, 650});
    events_->Click({500, 450});
    EXPECT_EQ(log_, (Log{"overlay", "camera"}));
    EXPECT_NE(events_->GetPointer(EventSystem::kMousePointerId), nullptr);
}

TEST_F(PointerTest, ReleaseElsewhereGivesNoClick) {
    Canvas* canvas = MakeRaycastCanvas("canvas");
    Button* button = MakeButton(canvas->rectTransform(), "button", {500, 500});
    Trigger(button->gameObject(), "b");
    events_->PointerDown({500, 500});
    events_->PointerUp({1500, 500});
    EXPECT_EQ(log_, (Log{"b enter", "b down", "b up", "b exit"}));
}

TEST_F(PointerTest, DragBeyondTheThresholdCancelsTheClick) {
    Canvas* canvas = MakeRaycastCanvas("canvas");
    auto* area = MakeRect(canvas->rectTransform(), "area", {0, 0}, {0, 0}, {500, 500}, {600, 600});
    area->gameObject()->AddComponent<Image>();
    Trigger(area->gameObject(), "area");
    Button* button = MakeButton(area, "button", {300, 300});

    events_->PointerDown({500, 500}, 3);
    events_->PointerMove({505, 500}, 3); // within the threshold
    events_->PointerMove({520, 500}, 3);
    events_->PointerMove({530, 500}, 3);
    events_->PointerUp({530, 500}, 3);
    EXPECT_EQ(log_,
              (Log{"area enter", "area begin", "area drag 15", "area drag 10", "area end", "area exit"}));
    EXPECT_FALSE(button->isPointerDown());
    EXPECT_EQ(events_->GetPointer(3), nullptr); // a lifted finger is forgotten
}

TEST_F(PointerTest, InputDrivesTheEventSystemEachFrame) {
    Canvas* canvas = MakeRaycastCanvas("canvas");
    MakeButton(canvas->rectTransform(), "tap", {500, 500});
    Input::SimulateTouch(0, {500, 500}, TouchPhase::Began);
    Application::Step(0.02f);
    Input::SimulateTouch(0, {500, 500}, TouchPhase::Ended);
    Application::Step(0.02f);
    EXPECT_EQ(log_, (Log{"tap"}));

    int backs = 0;
    events_->onCancel().Add([&backs] { ++backs; });
    Input::SimulateKey(KeyCode::Escape, true);
    Application::Step(0.02f);
    Input::SimulateKey(KeyCode::Escape, false);
    Application::Step(0.02f);
    EXPECT_EQ(backs, 1);
    Input::ResetState();
}

TEST_F(PointerTest, SubmitPressesTheSelectedButton) {
    Canvas* canvas = MakeRaycastCanvas("canvas");
    Button* button = MakeButton(canvas->rectTransform(), "button", {500, 500});
    events_->PointerDown({500, 500});
    EXPECT_EQ(events_->currentSelectedGameObject(), button->gameObject());
    EXPECT_TRUE(button->hasSelection());
    events_->PointerUp({500, 500});
    events_->Submit();
    EXPECT_EQ(log_, (Log{"button", "button"}));
    events_->PointerDown({1500, 900});
    EXPECT_EQ(events_->currentSelectedGameObject(), nullptr);
    EXPECT_FALSE(button->hasSelection());
}

TEST_F(PointerTest, AThrowingListenerIsLoggedAndTheEventSystemGoesOn) {
    Canvas* canvas = MakeRaycastCanvas("canvas");
    Button* button = MakeButton(canvas->rectTransform(), "button", {500, 500});
    auto* trigger = button->gameObject()->AddComponent<EventTrigger>();
    trigger->onPointerClick().Add([](PointerEventData*) { throw std::runtime_error("broken listener"); });
    Engine::Testing::LogCapture capture;
    events_->Click({500, 500});
    EXPECT_EQ(log_, (Log{"button"}));
    EXPECT_EQ(capture.Messages(LogType::Exception), (std::vector<std::string>{"broken listener"}));
}

TEST_F(PointerTest, FingersAreTrackedApartAndSurviveDestroyedTargets) {
    Canvas* canvas = MakeRaycastCanvas("canvas");
    Button* a = MakeButton(canvas->rectTransform(), "a", {200, 200});
    MakeButton(canvas->rectTransform(), "b", {800, 200});
    events_->PointerDown({200, 200}, 0);
    events_->PointerDown({800, 200}, 1);
    events_->PointerUp({800, 200}, 1);
    Object::DestroyImmediate(a->gameObject());
    events_->PointerUp({200, 200}, 0);
    EXPECT_EQ(log_, (Log{"b"}));
    EXPECT_EQ(events_->GetPointer(0), nullptr);
    EXPECT_FALSE(events_->IsPointerOverGameObject());
}

TEST_F(PointerTest, MasksKeepThePointerFromWhatTheyHide) {
    Canvas* canvas = MakeRaycastCanvas("canvas");
    auto* view = MakeRect(canvas->rectTransform(), "view", {0, 0}, {0, 0}, {200, 200}, {200, 200});
    auto* mask = view->gameObject()->AddComponent<RectMask2D>();
    // The list item sticks out of the view on the right: it spans x 150..350, the view 100..300.
    MakeButton(view, "item", {150, 100});
    events_->Click({250, 200});
    events_->Click({320, 200}); // outside the view: hidden
    mask->SetPadding({0, 0, 60, 0});
    events_->Click({250, 200});
    Object::DestroyImmediate(mask);
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<Mask>();
    events_->Click({320, 200});
    events_->Click({250, 200});
    EXPECT_EQ(log_, (Log{"item", "item"}));
    EXPECT_EQ(RectTransformUtility::CalculateRelativeRectTransformBounds(*view, *view),
              Rect(-100, -100, 250, 200));
}

} // namespace
} // namespace Engine::UI

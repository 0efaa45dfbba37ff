#include "UITestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"

#include <string>
#include <vector>

namespace Engine::UI {
namespace {

using Testing::UITest;

class RectTransformTest : public UITest {};

// One layout, read at two screen sizes: the world corners follow the anchors.
struct AnchoredCase {
    const char* name;
    Vector2 anchorMin, anchorMax, position, sizeDelta, pivot;
    Rect at1920x1080; // world bottom-left corner and size
    Rect at1080x2400;
};

const AnchoredCase kAnchoredCases[] = {
    {"centred fixed size",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {200, 100},
     {0.5f, 0.5f},
     {860, 490, 200, 100},
     {440, 1150, 200, 100}},
    {"stretched with insets",
     {0, 0},
     {1, 1},
     {0, 0},
     {-20, -40},
     {0.5f, 0.5f},
     {10, 20, 1900, 1040},
     {10, 20, 1060, 2360}},
    {"top-right corner",
     {1, 1},
     {1, 1},
     {-10, -10},
     {100, 50},
     {1, 1},
     {1810, 1020, 100, 50},
     {970, 2340, 100, 50}},
    {"bottom band, left pivot",
     {0, 0},
     {1, 0},
     {5, 30},
     {-10, 60},
     {0, 0},
     {5, 30, 1910, 60},
     {5, 30, 1070, 60}},
    {"top half", {0, 0.5f}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 540, 1920, 540}, {0, 1200, 1080, 1200}},
};

Rect WorldRect(const RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

TEST_F(RectTransformTest, AnchoredLayoutsFollowTheScreenSize) {
    Canvas* canvas = MakeCanvas();
    std::vector<RectTransform*> rects;
    for (const auto& c : kAnchoredCases) {
        rects.push_back(MakeRect(canvas->rectTransform(), c.name, c.anchorMin, c.anchorMax, c.position,
                                 c.sizeDelta, c.pivot));
    }
    for (std::size_t i = 0; i < rects.size(); ++i) {
        ExpectRect(WorldRect(*rects[i]), kAnchoredCases[i].at1920x1080, kAnchoredCases[i].name);
    }
    Screen::SetResolution(1080, 2400, FullScreenMode::FullScreenWindow);
    Application::Step(0.02f);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        ExpectRect(WorldRect(*rects[i]), kAnchoredCases[i].at1080x2400, kAnchoredCases[i].name);
    }
}

// Four levels, each measured against the one above: a panel inset in the canvas, a band at its top, an
// item on the band's right edge and a dot filling the item. World bottom-left corner and size.
struct NestedCase {
    int width, height;
    Rect panel, band, item;
};

const NestedCase kNestedCases[] = {
    {1920, 1080, {50, 100, 1820, 880}, {60, 850, 1800, 120}, {1655, 860, 200, 100}},
    {1080, 2400, {50, 100, 980, 2200}, {60, 2170, 960, 120}, {815, 2180, 200, 100}},
    {1920, 1080, {50, 100, 1820, 880}, {60, 850, 1800, 120}, {1655, 860, 200, 100}},
};

TEST_F(RectTransformTest, NestedRectanglesFollowTheScreenAtEveryLevel) {
    Canvas* canvas = MakeCanvas();
    auto* panel = MakeRect(canvas->rectTransform(), "panel", {0, 0}, {1, 1}, {}, {-100, -200});
    auto* band = MakeRect(panel, "band", {0, 1}, {1, 1}, {0, -10}, {-20, 120}, {0.5f, 1});
    auto* item = MakeRect(band, "item", {1, 0}, {1, 1}, {-5, 0}, {200, -20}, {1, 0.5f});
    auto* dot = MakeRect(item, "dot", {0, 0}, {1, 1}, {}, {0, 0}, {0, 0});
    for (const NestedCase& c : kNestedCases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Screen::SetResolution(c.width, c.height, FullScreenMode::FullScreenWindow);
        Application::Step(0.02f);
        ExpectRect(WorldRect(*panel), c.panel, "panel");
        ExpectRect(WorldRect(*band), c.band, "band");
        ExpectRect(WorldRect(*item), c.item, "item");
        ExpectRect(WorldRect(*dot), c.item, "dot");
    }
}

TEST_F(RectTransformTest, ChildrenMeasureAgainstTheFirstRectOfTheirParentWhicheverRefreshes) {
    Canvas* canvas = MakeCanvas();
    auto* panel = MakeRect(canvas->rectTransform(), "panel", {0, 0}, {0, 0}, {400, 300}, {300, 200});
    auto* child = MakeRect(panel, "child", {0, 0}, {1, 1}, {}, {0, 0}, {0, 0});
    auto* grandchild = MakeRect(child, "grandchild", {0, 0}, {1, 1}, {}, {0, 0});
    // A second rectangle on the panel's object places the children when it changes; the children's own
    // rectangles still come from the first.
    auto* second = panel->gameObject()->AddComponent<RectTransform>();
    second->SetSizeDelta({50, 40});
    EXPECT_EQ(child->rect().size(), Vector2(300, 200));
    ExpectRect(WorldRect(*grandchild), WorldRect(*child), "grandchild covers the child");
    Canvas::ForceUpdateCanvases();
    ExpectRect(WorldRect(*child), WorldRect(*panel), "child covers the panel");
    ExpectRect(WorldRect(*grandchild), WorldRect(*child), "grandchild covers the child");
}

TEST_F(RectTransformTest, OffsetsAndSizeWithCurrentAnchors) {
    Canvas* canvas = MakeCanvas();
    auto* parent = MakeRect(canvas->rectTransform(), "parent", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 200});
    auto* rect = MakeRect(parent, "child", {0, 0}, {1, 1}, {}, {0, 0});
    rect->SetOffsetMin({10, 20});
    rect->SetOffsetMax({-30, -40});
    EXPECT_EQ(rect->rect().size(), Vector2(360, 140));
    EXPECT_EQ(rect->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rect->offsetMax(), Vector2(-30, -40));
    EXPECT_EQ(rect->sizeDelta(), Vector2(-40, -60));

    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(rect->rect().width, 100.0f, 1e-4f);
    EXPECT_EQ(rect->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
    EXPECT_NEAR(rect->rect().height, 50.0f, 1e-4f);
    EXPECT_NEAR(rect->sizeDelta().y, -150.0f, 1e-4f);
}

TEST_F(RectTransformTest, TransformMovesAreTakenIntoTheAnchoredPosition) {
    Canvas* canvas = MakeCanvas();
    auto* rect = MakeRect(canvas->rectTransform(), "moved", {0, 0}, {0, 0}, {100, 100}, {50, 50});
    EXPECT_EQ(rect->anchoredPosition(), Vector2(100, 100));
    // The canvas's lower-left corner is at -960, -540 of its centre.
    EXPECT_EQ(rect->transform()->localPosition(), Vector3(-860, -440, 0));
    rect->transform()->SetLocalPosition({-850, -430, 5});
    EXPECT_EQ(rect->anchoredPosition(), Vector2(110, 110));
    EXPECT_EQ(rect->anchoredPosition3D(), Vector3(110, 110, 5));
    // A parent resize keeps the anchored position, not the local one.
    Screen::SetResolution(1000, 1000, FullScreenMode::FullScreenWindow);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(rect->anchoredPosition(), Vector2(110, 110));
    EXPECT_EQ(rect->transform()->position(), Vector3(110, 110, 5));
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlaceUnderTheNewAnchors) {
    Canvas* canvas = MakeCanvas();
    auto* left = MakeRect(canvas->rectTransform(), "left", {0, 0}, {0, 0}, {100, 100}, {200, 200});
    auto* right = MakeRect(canvas->rectTransform(), "right", {0, 0}, {0, 0}, {1000, 100}, {400, 200});
    auto* item = MakeRect(left, "item", {0, 0}, {0, 0}, {10, 20}, {50, 50});
    const Vector3 before = item->transform()->position();
    item->transform()->SetParent(right->transform());
    EXPECT_EQ(item->transform()->position(), before);
    // The world place (10, 20) stays; the new parent's lower-left corner is at (800, 0).
    EXPECT_EQ(item->anchoredPosition(), Vector2(-790, 20));
    item->SetAnchoredPosition({5, 5});
    EXPECT_EQ(item->transform()->position(), Vector3(805, 5, 0));
    item->transform()->SetParent(left->transform(), false); // local values kept
    EXPECT_EQ(item->anchoredPosition(), Vector2(-95, 5));
}

TEST_F(RectTransformTest, AnInactiveObjectKeepsThePlaceItWasGivenBeforeItsRectWakes) {
    Canvas* canvas = MakeCanvas();
    // As a file builds a hidden panel: the place first, then the component, which does not wake yet.
    auto* object = GameObject::Create("hidden", canvas->transform());
    object->SetActive(false);
    object->transform()->SetLocalPosition({30, -40, 0});
    auto* rect = object->AddComponent<RectTransform>();
    EXPECT_EQ(rect->anchoredPosition(), Vector2(30, -40));
    Screen::SetResolution(1000, 500, FullScreenMode::FullScreenWindow);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(object->transform()->localPosition(), Vector3(30, -40, 0));
    object->SetActive(true);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(30, -40));
}

TEST_F(RectTransformTest, PivotAndInsetFromParentEdge) {
    Canvas* canvas = MakeCanvas();
    auto* parent = MakeRect(canvas->rectTransform(), "parent", {0, 0}, {0, 0}, {0, 0}, {300, 200}, {0, 0});
    auto* rect = RectTransform::Create("child", parent);
    rect->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 40);
    rect->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 20, 60);
    ExpectRect(WorldRect(*rect), {20, 150, 60, 40}, "inset");
    EXPECT_EQ(rect->rect(), Rect(-30, -20, 60, 40));
}

struct ScalerCase {
    const char* name;
    CanvasScaler::ScaleMode mode;
    CanvasScaler::ScreenMatchMode match;
    float matchWidthOrHeight;
    int width, height;
    float expectedFactor;
};

const ScalerCase kScalerCases[] = {
    {"constant", CanvasScaler::ScaleMode::ConstantPixelSize, {}, 0, 1920, 1080, 1.0f},
    {"match width", CanvasScaler::ScaleMode::ScaleWithScreenSize, {}, 0, 1080, 2400, 1080.0f / 1920.0f},
    {"match height", CanvasScaler::ScaleMode::ScaleWithScreenSize, {}, 1, 1080, 2400, 2400.0f / 1080.0f},
    {"half way", CanvasScaler::ScaleMode::ScaleWithScreenSize, {}, 0.5f, 3840, 540, 1.0f},
    {"expand", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::Expand, 0, 3840,
     1080, 1.0f},
    {"shrink", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::Shrink, 0, 3840,
     1080, 2.0f},
};

TEST_F(RectTransformTest, ScalerSetsTheCanvasSize) {
    for (const auto& c : kScalerCases) {
        Canvas* canvas = MakeCanvas(c.name);
        auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(c.mode);
        scaler->SetReferenceResolution({1920, 1080});
        scaler->SetScreenMatchMode(c.match);
        scaler->SetMatchWidthOrHeight(c.matchWidthOrHeight);
        Screen::SetResolution(c.width, c.height, FullScreenMode::FullScreenWindow);
        Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(canvas->scaleFactor(), c.expectedFactor, 1e-5f) << c.name;
        EXPECT_NEAR(canvas->rectTransform()->rect().width, static_cast<float>(c.width) / c.expectedFactor,
                    1e-2f)
            << c.name;
        Object::DestroyImmediate(scaler);
        EXPECT_EQ(canvas->scaleFactor(), 1.0f) << c.name;
        Object::DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(RectTransformTest, SafeAreaFollowsTheScreenUntilSet) {
    EXPECT_EQ(SafeArea::Get(), Rect(0, 0, 1920, 1080));
    Screen::SetResolution(1080, 2400, FullScreenMode::FullScreenWindow);
    EXPECT_EQ(SafeArea::Get(), Rect(0, 0, 1080, 2400));
    SafeArea::Set({0, 100, 1080, 2200});
    EXPECT_EQ(SafeArea::Get(), Rect(0, 100, 1080, 2200));
    SafeArea::Reset();
    EXPECT_EQ(SafeArea::Get(), Rect(0, 0, 1080, 2400));
}

struct CameraCase {
    const char* name;
    bool orthographic;
    float scaleFactor;
};

const CameraCase kCameraCases[] = {
    {"perspective", false, 1.0f}, {"orthographic", true, 1.0f}, {"perspective, scaled", false, 2.0f}};

TEST_F(RectTransformTest, CameraCanvasFillsItsCameraView) {
    for (const auto& c : kCameraCases) {
        auto* eye = GameObject::Create("Camera")->AddComponent<Camera>();
        eye->SetOrthographic(c.orthographic);
        eye->transform()->SetPositionAndRotation({3, 2, -10}, Quaternion::Euler({10, 30, 0}));
        Canvas* canvas = MakeCanvas(c.name);
        canvas->SetScaleFactor(c.scaleFactor);
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(eye);
        canvas->SetPlaneDistance(20);
        EXPECT_NEAR(canvas->rectTransform()->rect().width, 1920.0f / c.scaleFactor, 1e-3f) << c.name;
        auto* rect = MakeRect(canvas->rectTransform(), "corner", {0, 0}, {0, 0}, {50, 50}, {100, 100});
        const auto corners = rect->GetWorldCorners();
        const Vector3 lowerLeft = eye->WorldToScreenPoint(corners[0]);
        const Vector3 upperRight = eye->WorldToScreenPoint(corners[2]);
        EXPECT_NEAR(lowerLeft.x, 0.0f, 0.05f) << c.name;
        EXPECT_NEAR(lowerLeft.y, 0.0f, 0.05f) << c.name;
        EXPECT_NEAR(upperRight.x, 100.0f * c.scaleFactor, 0.05f) << c.name;
        EXPECT_NEAR(upperRight.y, 100.0f * c.scaleFactor, 0.05f) << c.name;
        EXPECT_NEAR(lowerLeft.z, 20.0f, 1e-3f) << c.name;
        Object::DestroyImmediate(canvas->gameObject());
        Object::DestroyImmediate(eye->gameObject());
    }
}

TEST_F(RectTransformTest, RootCanvasesAreTheEnabledTopCanvasesOnActiveObjectsInCreationOrder) {
    Canvas* a = MakeCanvas("A");
    Canvas* b = MakeCanvas("B");
    Canvas* nested = MakeCanvas("Nested");
    nested->transform()->SetParent(b->transform());
    Canvas* c = MakeCanvas("C");
    using Canvases = std::vector<Canvas*>;
    EXPECT_EQ(Canvas::RootCanvases(), (Canvases{a, b, c}));
    // Below a disabled canvas the nested one is a root; enabled again, the outer one takes its place in
    // creation order.
    b->SetEnabled(false);
    EXPECT_EQ(Canvas::RootCanvases(), (Canvases{a, nested, c}));
    b->SetEnabled(true);
    EXPECT_EQ(Canvas::RootCanvases(), (Canvases{a, b, c}));
    a->gameObject()->SetActive(false);
    EXPECT_EQ(Canvas::RootCanvases(), (Canvases{b, c}));
    Object::DestroyImmediate(c->gameObject());
    EXPECT_EQ(Canvas::RootCanvases(), (Canvases{b}));
    a->gameObject()->SetActive(true);
    EXPECT_EQ(Canvas::RootCanvases(), (Canvases{a, b}));
}

TEST_F(RectTransformTest, CopiesKeepTheirLayout) {
    Canvas* canvas = MakeCanvas();
    auto* panel = MakeRect(canvas->rectTransform(), "panel", {0, 0}, {1, 0}, {0, 40}, {-20, 80});
    MakeRect(panel, "label", {0, 0}, {0.5f, 1}, {5, 0}, {0, 0});
    GameObject* copy = Instantiate(panel->gameObject(), canvas->transform());
    auto* copiedPanel = copy->GetComponent<RectTransform>();
    auto* copiedLabel = copy->transform()->GetChild(0)->gameObject()->GetComponent<RectTransform>();
    EXPECT_EQ(copiedPanel->anchoredPosition(), Vector2(0, 40));
    EXPECT_EQ(copiedPanel->rect().size(), Vector2(1900, 80));
    EXPECT_EQ(copiedLabel->rect().size(), Vector2(950, 80));
    EXPECT_EQ(copiedLabel->anchoredPosition(), Vector2(5, 0));
    Screen::SetResolution(1000, 500, FullScreenMode::FullScreenWindow);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(copiedLabel->rect().size(), Vector2(490, 80));
}

// Every rect() reads the parent's rectangle, so the parent's RectTransform is remembered; what changes
// which one that is must be seen. `item` stretches over its parent; `Change` leaves it under a parent whose
// rectangle is the expected size.
struct ParentChange {
    const char* name;
    void (*change)(RectTransform& item, RectTransform& small, RectTransform& large);
    Vector2 itemSize;
};

const ParentChange kParentChanges[] = {
    {"moved to another parent",
     [](RectTransform& item, RectTransform&, RectTransform& large) {
         item.transform()->SetParent(large.transform());
     },
     {600, 300}},
    {"moved there and back",
     [](RectTransform& item, RectTransform& small, RectTransform& large) {
         item.transform()->SetParent(large.transform());
         (void)item.rect();
         item.transform()->SetParent(small.transform());
     },
     {200, 100}},
    {"the parent's rect destroyed",
     [](RectTransform&, RectTransform& small, RectTransform&) { Object::DestroyImmediate(&small); },
     {0, 0}},
    {"the parent's rect destroyed and added again",
     [](RectTransform&, RectTransform& small, RectTransform&) {
         GameObject* parent = small.gameObject();
         Object::DestroyImmediate(&small);
         RectTransform::Ensure(*parent)->SetSizeDelta({40, 30});
     },
     {40, 30}},
    {"moved under a plain object that gains a rect later",
     [](RectTransform& item, RectTransform&, RectTransform& large) {
         auto* plain = GameObject::Create("plain", large.transform());
         item.transform()->SetParent(plain->transform());
         EXPECT_EQ(item.rect().size(), Vector2(0, 0));
         RectTransform::Ensure(*plain)->SetSizeDelta({70, 20});
     },
     {70, 20}},
};

TEST_F(RectTransformTest, TheParentRectangleFollowsWhichRectTheParentIs) {
    for (const ParentChange& c : kParentChanges) {
        SCOPED_TRACE(c.name);
        Canvas* canvas = MakeCanvas();
        auto* small = MakeRect(canvas->rectTransform(), "small", {0, 0}, {0, 0}, {}, {200, 100});
        auto* large = MakeRect(canvas->rectTransform(), "large", {0, 0}, {0, 0}, {}, {600, 300});
        auto* item = MakeRect(small, "item", {0, 0}, {1, 1}, {}, {0, 0});
        ASSERT_EQ(item->rect().size(), Vector2(200, 100));
        c.change(*item, *small, *large);
        EXPECT_EQ(item->rect().size(), c.itemSize);
        Canvas::ForceUpdateCanvases();
        EXPECT_EQ(item->rect().size(), c.itemSize);
        Object::DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(RectTransformTest, ACopiedChildStretchesOverItsCopiedParent) {
    Canvas* canvas = MakeCanvas();
    auto* panel = MakeRect(canvas->rectTransform(), "panel", {0, 0}, {0, 0}, {}, {300, 200});
    auto* item = MakeRect(panel, "item", {0, 0}, {1, 1}, {}, {0, 0});
    ASSERT_EQ(item->rect().size(), Vector2(300, 200));
    GameObject* copy = Instantiate(panel->gameObject(), canvas->transform());
    copy->GetComponent<RectTransform>()->SetSizeDelta({50, 40});
    auto* copiedItem = copy->transform()->GetChild(0)->gameObject()->GetComponent<RectTransform>();
    EXPECT_EQ(copiedItem->rect().size(), Vector2(50, 40));
    EXPECT_EQ(item->rect().size(), Vector2(300, 200));
}

} // namespace
} // namespace Engine::UI

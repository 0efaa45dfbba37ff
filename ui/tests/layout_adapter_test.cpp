/*
 * Checks the components and helpers that adapt rectangles and masks to the screen: safe area
 * fitting, size limits, aspect sizing and the inverted mask material. The fixture fixes a 1080 by
 * 2400 screen with 100 px cut off at the top and bottom, and the tests build rectangles under one
 * shared canvas. Expected anchors are therefore fractions of that screen. Components that read
 * their settings on waking are configured on an inactive object first, while layout results are
 * forced at once or stepped frame by frame.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "ui/UIInvertedMaskImage.h"
#include "ui/UIRectSizeLimiter.h"
#include "ui/UISafeArea.h"
#include "ui/Utility.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace Vorn::UI {
namespace {

using Engine::Vector2;
using Engine::UI::RectTransform;

class LayoutAdapterTest : public ::testing::Test {
protected:
    // The engine member is constructed before this body, so the engine is up when the screen, the
    // safe area and the canvas are set.
    LayoutAdapterTest() {
        Engine::Screen::SetResolution(1080, 2400, Engine::FullScreenMode::FullScreenWindow);
        Engine::UI::SafeArea::Set(Engine::UI::Rect::MinMaxRect(0, 100, 1080, 2300));
        canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
    }
    // Screen and safe area are static state that would carry over into the next test. They are
    // reset here, while the engine member still exists.
    ~LayoutAdapterTest() override {
        Engine::Screen::Reset();
        Engine::UI::SafeArea::Reset();
    }

    // The flag and the rectangle list are filled in before activation, so the first fit already
    // uses them. Height keeps its default.
    UISafeArea* MakeSafeArea(RectTransform* panel, bool width) {
        auto* object = Engine::GameObject::Create("SafeArea");
        object->SetActive(false);
        auto* area = object->AddComponent<UISafeArea>();
        area->width = width;
        area->rectTransforms = {panel};
        object->SetActive(true);
        return area;
    }

    Engine::Testing::EngineScope engine;
    Engine::UI::Canvas* canvas = nullptr;
};

TEST_F(LayoutAdapterTest, TheSafeAreaAnchorsTheFittedRectangles) {
    auto* panel = RectTransform::Create("Panel", canvas->rectTransform());
    panel->SetAnchors({0.25f, 0.25f}, {0.75f, 0.75f});
    MakeSafeArea(panel, true);
    EXPECT_NEAR(panel->anchorMin().x, 0.0f, 1e-4f);
    // The safe area starts at 100 of 2400 px, which is 0.0417, and ends at 2300 of 2400, which is
    // 0.9583. It spans the full width, so the x anchors become 0 and 1.
    EXPECT_NEAR(panel->anchorMin().y, 0.0417f, 1e-4f);
    EXPECT_NEAR(panel->anchorMax().x, 1.0f, 1e-4f);
    EXPECT_NEAR(panel->anchorMax().y, 0.9583f, 1e-4f);

    auto* other = RectTransform::Create("Other", canvas->rectTransform());
    other->SetAnchors({0.25f, 0.25f}, {0.75f, 0.75f});
    MakeSafeArea(other, false);
    EXPECT_EQ(other->anchorMin().x, 0.25f) << "width off keeps the x anchors";
    EXPECT_NEAR(other->anchorMin().y, 0.0417f, 1e-4f);
    EXPECT_EQ(other->anchorMax().x, 0.75f);
}

TEST_F(LayoutAdapterTest, AChangedSafeAreaIsAppliedAtTheNextThirtiethFrame) {
    auto* panel = RectTransform::Create("Panel", canvas->rectTransform());
    MakeSafeArea(panel, true);
    // Stops one frame past a multiple of 30, so the change made next has to wait almost a whole
    // interval. From frame 31, for example, the old anchor must hold through frame 59 and the new
    // one appear at 60.
    while (Engine::Time::frameCount() % 30 != 1) {
        Engine::Application::Step(0.02f);
    }
    Engine::UI::SafeArea::Set(Engine::UI::Rect::MinMaxRect(0, 0, 1080, 2400));
    while (Engine::Time::frameCount() % 30 != 29) {
        Engine::Application::Step(0.02f);
        EXPECT_NEAR(panel->anchorMin().y, 0.0417f, 1e-4f) << "frame " << Engine::Time::frameCount();
    }
    Engine::Application::Step(0.02f);
    EXPECT_EQ(panel->anchorMin().y, 0.0f);
}

TEST_F(LayoutAdapterTest, BothAxesOffIsRefused) {
    auto* panel = RectTransform::Create("Panel", canvas->rectTransform());
    Engine::Testing::LogCapture log;
    UISafeArea* area = MakeSafeArea(panel, false);
    // Height is switched off only after the area woke, so the single error expected below comes
    // from the direct Apply call.
    area->height = false;
    area->Apply();
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"Both width and height are disabled"});
}

TEST_F(LayoutAdapterTest, ASizeLimiterShrinksToItsMaximumAndLeavesAFreeAxis) {
    auto* rect = RectTransform::Create("Label", canvas->rectTransform());
    rect->SetSizeDelta({400, 250});
    auto* limiter = rect->gameObject()->AddComponent<UIRectSizeLimiter>();
    // A maximum of 0 leaves that axis free: the width shrinks from 400 to 300, the height stays
    // 250, and only the x size is reported as driven.
    limiter->SetMaxSize({300, 0});
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    EXPECT_EQ(rect->rect().width, 300.0f);
    EXPECT_EQ(rect->rect().height, 250.0f);
    EXPECT_EQ(rect->drivenProperties(), Engine::UI::DrivenTransformProperties::SizeDeltaX);
    EXPECT_EQ(rect->drivenByObject(), limiter);

    limiter->SetMinSize({350, 0});
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    EXPECT_EQ(rect->rect().width, 350.0f) << "the minimum wins over the maximum";

    // A disabled limiter must give up its hold on the rectangle, or the width would stay marked as
    // driven.
    limiter->SetEnabled(false);
    EXPECT_EQ(rect->drivenProperties(), Engine::UI::DrivenTransformProperties::None);
}

struct AspectCase {
    AspectMode mode;
    float ratio;
    Vector2 result;
};

class AdjustRectSizeTest : public LayoutAdapterTest, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(AdjustRectSizeTest, SizesTheRectangleByTheMode) {
    auto* rect = RectTransform::Create("Video", canvas->rectTransform());
    Engine::Testing::LogCapture log;
    const Vector2 size = Utility::AdjustRectSize(*rect, GetParam().mode, {200, 100}, GetParam().ratio);
    EXPECT_EQ(size, GetParam().result);
    // NaN fails the comparison with zero as well as isfinite, and infinity is caught by isfinite
    // alone. For such ratios the given size is returned, but the rectangle itself is not resized.
    const bool valid = std::isfinite(GetParam().ratio) && GetParam().ratio > 0.0f;
    if (valid) {
        EXPECT_EQ(rect->rect().width, size.x);
        EXPECT_EQ(rect->rect().height, size.y);
    } else {
        EXPECT_EQ(rect->rect().width, 100.0f) << "left as it was";
        EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
    }
}

// The ratio is width over height, applied to 200 by 100. At 1, FitIn shrinks to 100 by 100 and
// ExpandOut grows to 200 by 200; at 4, the width gives a height of 200 / 4 = 50 and the height
// gives a width of 100 * 4 = 400. None ignores the ratio.
INSTANTIATE_TEST_SUITE_P(
    Modes, AdjustRectSizeTest,
    ::testing::Values(
        AspectCase{AspectMode::FitIn, 1.0f, {100, 100}}, AspectCase{AspectMode::ExpandOut, 1.0f, {200, 200}},
        AspectCase{AspectMode::None, 4.0f, {200, 100}},
        AspectCase{AspectMode::WidthControlsHeight, 4.0f, {200, 50}},
        AspectCase{AspectMode::HeightControlsWidth, 4.0f, {400, 100}},
        AspectCase{AspectMode::FitIn, 0.0f, {200, 100}}, AspectCase{AspectMode::ExpandOut, -2.0f, {200, 100}},
        AspectCase{AspectMode::WidthControlsHeight, std::numeric_limits<float>::quiet_NaN(), {200, 100}},
        AspectCase{AspectMode::HeightControlsWidth, std::numeric_limits<float>::infinity(), {200, 100}}));

TEST_F(LayoutAdapterTest, AnInvertedMaskDrawsWithACopyTestingNotEqual) {
    auto* image = RectTransform::Create("Hole", canvas->rectTransform())
                      ->gameObject()
                      ->AddComponent<UIInvertedMaskImage>();
    auto usual = Engine::Material::Create("Mask", Engine::Shader::Find("UI/Default"));
    usual->SetFloat("_StencilComp", 3.0f);
    image->SetMaterial(usual);
    const auto drawn = image->materialForRendering();
    EXPECT_NE(drawn, usual);
    EXPECT_EQ(drawn->GetFloat("_StencilComp"), 6.0f);
    // The source material may be shared with other graphics, so the changed comparison must stay
    // on the copy.
    EXPECT_EQ(usual->GetFloat("_StencilComp"), 3.0f);
    // Reading through the base type checks that the override is reached by virtual dispatch, not
    // just when the concrete type is known.
    const Engine::UI::Graphic* asGraphic = image;
    EXPECT_EQ(asGraphic->materialForRendering()->GetFloat("_StencilComp"), 6.0f);
}

} // namespace
} // namespace Vorn::UI

/*
 * Checks the sizing widgets, the sprite lookup, the flag image and the toggle fade on real engine
 * objects. Most tests build a rectangle under a canvas, add the component, set its public fields
 * and call it directly, then compare sizes, sprites or alpha. Cases that share steps run as rows
 * of a table, with a trace naming the failing row. Where failure is meant to be logged, a log
 * capture counts the messages.
 */
#include "engine/core/Testing.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/tests/UITestSupport.h"
#include "menu/toolkit/EnableOnToggle.h"
#include "menu/toolkit/FlagIsoImage.h"
#include "menu/toolkit/ImageAspectRatioFitter.h"
#include "menu/toolkit/LayoutContentSizeFitter.h"
#include "menu/toolkit/SimpleSpriteContainer.h"

#include <gtest/gtest.h>

namespace Vorn::Game::Menu {
namespace {

using Engine::Vector2;
using Engine::UI::RectTransform;

// The texture has the sprite's own dimensions, so the sprite's rectangle covers all of it. The
// name matters as well, since the container looks sprites up by it.
std::shared_ptr<Engine::Sprite> MakeSprite(const std::string& name, float width, float height) {
    auto sprite =
        Engine::Sprite::Create(Engine::Texture2D::Create(static_cast<int>(width), static_cast<int>(height)),
                               {0, 0, width, height}, {0.5f, 0.5f}, 100.0f);
    sprite->SetName(name);
    return sprite;
}

class LayoutWidgetsTest : public Engine::UI::Testing::UITest {
protected:
    // Both anchors sit at the parent's centre, so sizeDelta is the rectangle's size itself and the
    // tests can compare it directly.
    RectTransform* Root(const char* name, Vector2 size) {
        return MakeRect(MakeCanvas()->rectTransform(), name, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size);
    }
};

TEST_F(LayoutWidgetsTest, ContentFitterSumsActiveChildrenPaddingAndSpacing) {
    struct Case {
        const char* name;
        bool firstActive;
        float width;
    };
    // All active: padding 10 + 10, widths 50 + 60 + 70 and two gaps of 5 make 210. With the first
    // child inactive its 50 drops out but both gaps still count: 20 + 130 + 10 = 160.
    for (const Case& row : {Case{"all active", true, 210.0f}, Case{"first inactive", false, 160.0f}}) {
        SCOPED_TRACE(row.name);
        RectTransform* box = Root("box", {10, 40});
        auto* group = box->gameObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
        group->SetPadding({10, 10, 0, 0});
        group->SetSpacing(5);
        auto* fitter = box->gameObject()->AddComponent<LayoutContentSizeFitter>();
        fitter->horizontalFit = true;
        for (float width : {50.0f, 60.0f, 70.0f}) {
            // The list is filled by hand, because Rebuild measures what is listed and does not
            // search for children.
            fitter->childElements.emplace_back(MakeRect(box, "child", {0, 0}, {0, 0}, {}, {width, 30}));
        }
        // Written in both rows, so each states the first child's state outright.
        fitter->childElements[0]->gameObject()->SetActive(row.firstActive);
        fitter->Rebuild();
        EXPECT_FLOAT_EQ(box->sizeDelta().x, row.width);
        EXPECT_FLOAT_EQ(box->sizeDelta().y, 40.0f); // not fitted vertically
    }
}

TEST_F(LayoutWidgetsTest, ContentFitterTakesSpacingFromTheGroupKind) {
    RectTransform* column = Root("column", {40, 10});
    auto* vertical = column->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    // The 3 and 4 are the vertical padding, different on purpose from each other and from the
    // spacing, so a mixed-up value changes the sum.
    vertical->SetPadding({0, 0, 3, 4});
    vertical->SetSpacing(7);
    auto* fitter = column->gameObject()->AddComponent<LayoutContentSizeFitter>();
    fitter->horizontalFit = true;
    fitter->verticalFit = true;
    fitter->childElements.emplace_back(MakeRect(column, "a", {0, 0}, {0, 0}, {}, {20, 10}));
    fitter->childElements.emplace_back(MakeRect(column, "b", {0, 0}, {0, 0}, {}, {25, 20}));
    fitter->Rebuild();
    // Comes to 44: both paddings, both heights and one gap.
    EXPECT_FLOAT_EQ(column->sizeDelta().y, 3 + 4 + 10 + 7 + 20);
    // The widths are added up to 45 even though the children of a column stand above each other;
    // the fitter sums and does not arrange.
    EXPECT_FLOAT_EQ(column->sizeDelta().x, 20 + 25); // no horizontal spacing in a column

    RectTransform* grid = Root("grid", {10, 10});
    auto* cells = grid->gameObject()->AddComponent<Engine::UI::GridLayoutGroup>();
    // Different spacing per axis shows which one was taken: 10 + 10 + 2 across and 10 + 10 + 3
    // down.
    cells->SetSpacing({2, 3});
    auto* gridFitter = grid->gameObject()->AddComponent<LayoutContentSizeFitter>();
    gridFitter->horizontalFit = true;
    gridFitter->verticalFit = true;
    gridFitter->childElements.emplace_back(MakeRect(grid, "a", {0, 0}, {0, 0}, {}, {10, 10}));
    gridFitter->childElements.emplace_back(MakeRect(grid, "b", {0, 0}, {0, 0}, {}, {10, 10}));
    gridFitter->Rebuild();
    EXPECT_FLOAT_EQ(grid->sizeDelta().x, 22.0f);
    EXPECT_FLOAT_EQ(grid->sizeDelta().y, 23.0f);
}

TEST_F(LayoutWidgetsTest, FindChildElementsSkipsChildrenThatIgnoreLayout) {
    RectTransform* box = Root("box", {10, 10});
    auto* fitter = box->gameObject()->AddComponent<LayoutContentSizeFitter>();
    RectTransform* first = MakeRect(box, "first", {0, 0}, {0, 0});
    RectTransform* ignored = MakeRect(box, "ignored", {0, 0}, {0, 0});
    // The ignored child stands between the two others, so the test also shows that the order is
    // kept and no empty slot is left.
    ignored->gameObject()->AddComponent<Engine::UI::LayoutElement>()->SetIgnoreLayout(true);
    RectTransform* last = MakeRect(box, "last", {0, 0}, {0, 0});
    fitter->FindChildElements();
    ASSERT_EQ(fitter->childElements.size(), 2u);
    EXPECT_EQ(fitter->childElements[0].Get(), first);
    EXPECT_EQ(fitter->childElements[1].Get(), last);
}

// With a 200 x 100 sprite the ratio is 2: width 300 gives height 150, and height 100 gives width
// 200. With 600 x 100 the ratio is 6: fitting in keeps width 300 and lowers the height to 50,
// while expanding keeps height 100 and widens to 600.
TEST_F(LayoutWidgetsTest, AspectFitterSizesBySpriteRatio) {
    struct Case {
        const char* name;
        EasyUI::AspectMode mode;
        Vector2 sprite;
        Vector2 size;
    };
    // The rectangle starts 300 x 100; the sprite is 200 x 100 unless a row says otherwise.
    const Case cases[] = {
        {"width controls height", EasyUI::AspectMode::WidthControlsHeight, {200, 100}, {300, 150}},
        {"height controls width", EasyUI::AspectMode::HeightControlsWidth, {200, 100}, {200, 100}},
        {"fit in, wider sprite", EasyUI::AspectMode::FitIn, {600, 100}, {300, 50}},
        {"expand out, wider sprite", EasyUI::AspectMode::ExpandOut, {600, 100}, {600, 100}},
        {"none", EasyUI::AspectMode::None, {200, 100}, {300, 100}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        RectTransform* rect = Root("picture", {300, 100});
        auto* image = rect->gameObject()->AddComponent<Engine::UI::Image>();
        auto* element = rect->gameObject()->AddComponent<Engine::UI::LayoutElement>();
        auto* fitter = rect->gameObject()->AddComponent<ImageAspectRatioFitter>();
        fitter->aspectMode = row.mode;
        fitter->Init();
        // The sprite arrives after Init, so the size must come from the Rebuild that follows.
        image->SetSprite(MakeSprite("pic", row.sprite.x, row.sprite.y));
        fitter->Rebuild();
        EXPECT_NEAR(rect->sizeDelta().x, row.size.x, 1e-3f);
        EXPECT_NEAR(rect->sizeDelta().y, row.size.y, 1e-3f);
        // The layout element has to report the fitted height too; the None row is left out, as
        // nothing is fitted there.
        if (row.mode != EasyUI::AspectMode::None) {
            EXPECT_NEAR(element->preferredHeight(), row.size.y, 1e-3f);
        }
    }
}

// Without a sprite there is no ratio to work from, so even a mode that sets the height must leave
// 300 x 100 alone.
TEST_F(LayoutWidgetsTest, AspectFitterWithoutSpriteLeavesTheRectangle) {
    RectTransform* rect = Root("picture", {300, 100});
    rect->gameObject()->AddComponent<Engine::UI::Image>();
    auto* fitter = rect->gameObject()->AddComponent<ImageAspectRatioFitter>();
    fitter->aspectMode = EasyUI::AspectMode::WidthControlsHeight;
    fitter->Rebuild();
    EXPECT_EQ(rect->sizeDelta(), Vector2(300, 100));
}

TEST(SimpleSpriteContainerTest, LooksUpByNameAndLogsUnknownIds) {
    // This test has no fixture, so it brings up its own engine scope before creating objects.
    Engine::Testing::EngineScope engine;
    auto* container = Engine::ScriptableObject::CreateInstance<SimpleSpriteContainer>();
    // Covers an empty slot and a repeated name in one list; the two sprites named fr differ in
    // size, so the width tells which was found.
    container->sprites = {MakeSprite("fr", 4, 4), nullptr, MakeSprite("de", 4, 4), MakeSprite("fr", 8, 8)};
    Engine::Testing::LogCapture logs;
    ASSERT_NE(container->Get("fr"), nullptr);
    EXPECT_EQ(container->Get("fr")->rect().width, 8.0f); // the later one of a name wins
    EXPECT_NE(container->Get("de"), nullptr);
    EXPECT_EQ(container->Get(""), nullptr);
    // Checked before the unknown id: neither a hit nor an empty id may log an error, and the
    // single message expected below must come from xx.
    EXPECT_TRUE(logs.Messages(Engine::LogType::Error).empty());
    EXPECT_EQ(container->Get("xx"), nullptr);
    EXPECT_EQ(logs.Messages(Engine::LogType::Error), std::vector<std::string>{"Sprite is not found:xx"});
}

TEST_F(LayoutWidgetsTest, FlagShowsTheCodesSpriteAndEmptiesForAnUnknownOne) {
    auto* container = Engine::ScriptableObject::CreateInstance<SimpleSpriteContainer>();
    container->sprites = {MakeSprite("fr", 4, 4), MakeSprite("US", 4, 4)};
    RectTransform* rect = Root("flag", {10, 10});
    auto* image = rect->gameObject()->AddComponent<Engine::UI::Image>();
    auto* flag = rect->gameObject()->AddComponent<FlagIsoImage>();
    flag->image = image;
    flag->container = container;
    flag->SetFlag("fr");
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name(), "fr");
    // Uses the overload that takes a country code value, which must reach the sprite named US.
    flag->SetFlag(Lumio::Shared::Models::CountryCode::US);
    EXPECT_EQ(image->sprite()->name(), "US");
    // Capturing starts after the successful lookups, so only the two failing calls below are
    // counted.
    Engine::Testing::LogCapture logs;
    flag->SetFlag("zz");
    // The US sprite shown before must be cleared, not left standing.
    EXPECT_EQ(image->sprite(), nullptr);
    flag->container = nullptr;
    flag->SetFlag("fr"); // logged, not thrown
    // Adds both log types together, so the test fixes the number of messages and not which type
    // each failure uses.
    EXPECT_EQ(logs.Messages(Engine::LogType::Exception).size() + logs.Messages(Engine::LogType::Error).size(),
              2u);
}

TEST_F(LayoutWidgetsTest, ToggleFadesTheGroupReversedOrNot) {
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed" : "plain");
        RectTransform* toggleRect = Root("toggle", {10, 10});
        auto* toggle = toggleRect->gameObject()->AddComponent<UI::UIToggle>();
        toggle->SetState(UI::ToggleState::On);
        RectTransform* child = MakeRect(toggleRect, "faded", {0, 0}, {0, 0});
        // The child sleeps while its parts are added, so the group exists and reversed is set
        // before the component wakes.
        child->gameObject()->SetActive(false);
        auto* group = child->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
        auto* fade = child->gameObject()->AddComponent<EnableOnToggle>();
        fade->reversed = reversed;
        child->gameObject()->SetActive(true); // wakes: finds the parent toggle and applies its state
        EXPECT_EQ(group->alpha(), reversed ? 0.0f : 1.0f);
        // A change after waking must reach the group as well: plain goes from 1 to 0, reversed
        // from 0 to 1.
        toggle->SetState(UI::ToggleState::Off);
        EXPECT_EQ(group->alpha(), reversed ? 1.0f : 0.0f);
    }
}

} // namespace
} // namespace Vorn::Game::Menu

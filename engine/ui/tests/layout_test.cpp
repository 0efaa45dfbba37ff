#include "UITestSupport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine::UI {
namespace {

using Testing::UITest;

class LayoutTest : public UITest {
protected:
    /// A 400 x 100 row anchored at the canvas's lower-left corner, pivot there too.
    RectTransform* MakeRow(Vector2 size = {400, 100}) {
        canvas_ = MakeCanvas();
        return MakeRect(canvas_->rectTransform(), "row", {0, 0}, {0, 0}, {0, 0}, size, {0, 0});
    }

    static LayoutElement* AddElement(RectTransform* parent, const char* name, float minWidth,
                                     float preferredWidth, float flexibleWidth) {
        auto* child = RectTransform::Create(name, parent);
        auto* element = child->gameObject()->AddComponent<LayoutElement>();
        element->SetMinWidth(minWidth);
        element->SetPreferredWidth(preferredWidth);
        element->SetFlexibleWidth(flexibleWidth);
        element->SetPreferredHeight(40);
        return element;
    }

    /// Left edge and width of a child in its parent's rectangle (x from the parent's left edge).
    static Vector2 Span(const RectTransform& child) {
        const Rect parent = child.parentRect();
        const float left = child.transform()->localPosition().x + child.rect().x - parent.x;
        return {left, child.rect().width};
    }

    Canvas* canvas_ = nullptr;
};

struct RowCase {
    const char* name;
    float width;
    bool forceExpand;
    TextAnchor alignment;
    RectOffset padding;
    float spacing;
    std::vector<Vector3> children; // min, preferred, flexible width
    std::vector<Vector2> expected; // left, width
};

const RowCase kRowCases[] = {
    {"preferred sizes, left aligned",
     400,
     false,
     TextAnchor::UpperLeft,
     {},
     0,
     {{0, 100, 0}, {0, 50, 0}},
     {{0, 100}, {100, 50}}},
    {"padding and spacing",
     400,
     false,
     TextAnchor::UpperLeft,
     {10, 0, 0, 0},
     5,
     {{0, 100, 0}, {0, 50, 0}},
     {{10, 100}, {115, 50}}},
    {"centred",
     400,
     false,
     TextAnchor::MiddleCenter,
     {},
     10,
     {{0, 100, 0}, {0, 50, 0}},
     {{120, 100}, {230, 50}}},
    {"right aligned",
     400,
     false,
     TextAnchor::UpperRight,
     {},
     0,
     {{0, 100, 0}, {0, 50, 0}},
     {{250, 100}, {350, 50}}},
    {"flexible takes the surplus",
     400,
     false,
     TextAnchor::UpperLeft,
     {},
     0,
     {{0, 100, 1}, {0, 100, 3}},
     {{0, 150}, {150, 250}}},
    {"force expand shares the surplus",
     400,
     true,
     TextAnchor::UpperLeft,
     {},
     0,
     {{0, 100, 0}, {0, 100, 0}},
     {{0, 200}, {200, 200}}},
    {"too narrow: between min and preferred",
     150,
     false,
     TextAnchor::UpperLeft,
     {},
     0,
     {{50, 100, 0}, {50, 100, 0}},
     {{0, 75}, {75, 75}}},
    {"narrower than the minimum",
     80,
     false,
     TextAnchor::UpperLeft,
     {},
     0,
     {{50, 100, 0}, {50, 100, 0}},
     {{0, 50}, {50, 50}}},
};

TEST_F(LayoutTest, HorizontalGroupPlacesItsChildren) {
    for (const auto& c : kRowCases) {
        RectTransform* row = MakeRow({c.width, 100});
        auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        group->SetChildForceExpandWidth(c.forceExpand);
        group->SetChildForceExpandHeight(false);
        group->SetChildAlignment(c.alignment);
        group->SetPadding(c.padding);
        group->SetSpacing(c.spacing);
        std::vector<RectTransform*> children;
        for (const auto& child : c.children) {
            children.push_back(
                AddElement(row, "item", child.x, child.y, child.z)->GetComponent<RectTransform>());
        }
        Canvas::ForceUpdateCanvases();
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Vector2 span = Span(*children[i]);
            EXPECT_NEAR(span.x, c.expected[i].x, 1e-3f) << c.name << " child " << i;
            EXPECT_NEAR(span.y, c.expected[i].y, 1e-3f) << c.name << " child " << i;
        }
        Object::DestroyImmediate(canvas_->gameObject());
    }
}

TEST_F(LayoutTest, HorizontalGroupAlignsChildrenVerticallyAndSkipsIgnoredOnes) {
    RectTransform* row = MakeRow();
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildAlignment(TextAnchor::MiddleLeft);
    auto* first = AddElement(row, "first", 0, 100, 0)->GetComponent<RectTransform>();
    auto* ignored = AddElement(row, "ignored", 0, 100, 0);
    ignored->SetIgnoreLayout(true);
    auto* hidden = AddElement(row, "hidden", 0, 100, 0);
    hidden->gameObject()->SetActive(false);
    auto* last = AddElement(row, "last", 0, 60, 0)->GetComponent<RectTransform>();
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(Span(*first).x, 0.0f, 1e-3f);
    EXPECT_NEAR(Span(*last).x, 100.0f, 1e-3f);
    // Height 40 centred in 100: 30 from the top.
    EXPECT_NEAR(first->rect().height, 40.0f, 1e-3f);
    EXPECT_NEAR(first->transform()->position().y, 100.0f - 30.0f - 20.0f, 1e-3f);
    EXPECT_EQ(group->rectChildren().size(), 2u);
    EXPECT_NEAR(group->preferredWidth(), 160.0f, 1e-3f);
}

TEST_F(LayoutTest, VerticalGroupWithFitterSizesTheContent) {
    RectTransform* column = MakeRow({200, 10});
    column->SetPivot({0, 1});
    auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    group->SetSpacing(10);
    group->SetPadding({0, 0, 5, 5});
    auto* fitter = column->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<RectTransform*> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(AddElement(column, "item", 0, 50, 0)->GetComponent<RectTransform>());
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(*column);
    EXPECT_NEAR(column->rect().height, 5 + 40 * 3 + 10 * 2 + 5, 1e-3f);
    EXPECT_NEAR(LayoutUtility::GetPreferredHeight(*column), 150.0f, 1e-3f);
    for (int i = 0; i < 3; ++i) {
        // Children fill the width (force expand) and stack from the top.
        EXPECT_NEAR(items[i]->rect().width, 200.0f, 1e-3f);
        EXPECT_NEAR(items[i]->anchoredPosition().y, -(5.0f + 50.0f * i) - 20.0f, 1e-3f) << i;
    }
}

struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    int count;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::StartAxis axis;
    std::vector<Vector2> expectedCells; // column, row of each child
};

const GridCase kGridCases[] = {
    {"flexible fills rows",
     GridLayoutGroup::Constraint::Flexible,
     5,
     GridLayoutGroup::Corner::UpperLeft,
     GridLayoutGroup::StartAxis::Horizontal,
     {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
    {"two columns",
     GridLayoutGroup::Constraint::FixedColumnCount,
     3,
     GridLayoutGroup::Corner::UpperLeft,
     GridLayoutGroup::StartAxis::Horizontal,
     {{0, 0}, {1, 0}, {0, 1}}},
    {"columns first",
     GridLayoutGroup::Constraint::FixedRowCount,
     3,
     GridLayoutGroup::Corner::UpperLeft,
     GridLayoutGroup::StartAxis::Vertical,
     {{0, 0}, {0, 1}, {1, 0}}},
    {"from the upper right",
     GridLayoutGroup::Constraint::Flexible,
     2,
     GridLayoutGroup::Corner::UpperRight,
     GridLayoutGroup::StartAxis::Horizontal,
     {{1, 0}, {0, 0}}},
};

TEST_F(LayoutTest, GridPlacesCells) {
    for (const auto& c : kGridCases) {
        RectTransform* area = MakeRow({320, 300});
        auto* grid = area->gameObject()->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 10});
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(2);
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        std::vector<RectTransform*> cells;
        for (int i = 0; i < c.count; ++i) {
            cells.push_back(RectTransform::Create("cell", area));
        }
        Canvas::ForceUpdateCanvases();
        for (int i = 0; i < c.count; ++i) {
            const Vector2 cell = c.expectedCells[static_cast<std::size_t>(i)];
            EXPECT_EQ(cells[i]->sizeDelta(), Vector2(100, 50)) << c.name;
            EXPECT_NEAR(Span(*cells[i]).x, cell.x * 110.0f, 1e-3f) << c.name << " cell " << i;
            EXPECT_NEAR(cells[i]->anchoredPosition().y, -(cell.y * 60.0f) - 25.0f, 1e-3f)
                << c.name << " cell " << i;
        }
        Object::DestroyImmediate(canvas_->gameObject());
    }
}

TEST_F(LayoutTest, LayoutElementPriorityAndFallbacks) {
    RectTransform* row = MakeRow();
    auto* child = RectTransform::Create("child", row);
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(*child), 0.0f);
    auto* low = child->gameObject()->AddComponent<LayoutElement>();
    low->SetPreferredWidth(80);
    low->SetMinWidth(120);
    EXPECT_EQ(LayoutUtility::GetMinWidth(*child), 120.0f);
    // The preferred size is never below the minimum.
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(*child), 120.0f);
    auto* high = child->gameObject()->AddComponent<LayoutElement>();
    high->SetLayoutPriority(2);
    high->SetMinWidth(10);
    EXPECT_EQ(LayoutUtility::GetMinWidth(*child), 10.0f);
    high->SetEnabled(false);
    EXPECT_EQ(LayoutUtility::GetMinWidth(*child), 120.0f);
}

TEST_F(LayoutTest, ATrackerRecordsWhatItsDriverSetsUntilCleared) {
    RectTransform* row = MakeRow();
    RectTransform* gone = MakeRect(row, "gone", {0, 0}, {1, 1});
    auto* driver = row->gameObject()->AddComponent<ContentSizeFitter>();
    DrivenRectTransformTracker tracker;
    tracker.Add(driver, row, DrivenTransformProperties::SizeDeltaX);
    tracker.Add(driver, row, DrivenTransformProperties::SizeDeltaY);
    tracker.Add(driver, gone, DrivenTransformProperties::AnchoredPositionX);
    EXPECT_EQ(row->drivenProperties(),
              DrivenTransformProperties::SizeDeltaX | DrivenTransformProperties::SizeDeltaY);
    EXPECT_EQ(row->drivenByObject(), driver);

    Object::DestroyImmediate(gone->gameObject());
    tracker.Clear();
    EXPECT_EQ(row->drivenProperties(), DrivenTransformProperties::None);
    EXPECT_EQ(row->drivenByObject(), nullptr);
}

} // namespace
} // namespace Engine::UI

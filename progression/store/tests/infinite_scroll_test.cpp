// The endless carousel: the row's layout, pages moved round at the margins, the current page, swipes that
// turn one page and the re-layout when the pages change.
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "progression/store/UIInfiniteScroll.h"

#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Game::Menu {
namespace {

using Engine::Vector2;
using Engine::UI::RectTransform;

// Builds a small carousel in code and checks where its pages stand after layout, scrolling, swipes
// and a change of pages. Make wires the view while it is inactive and activates it last, so the
// scroll starts with its pages, offset and scroll rect in place. The tests then move the pages or
// the content directly, or call the drag handlers, and read positions back through the page list,
// which keeps creation order even when a page has moved round.
class InfiniteScrollTest : public ::testing::Test {
protected:
    /// A horizontal view at the origin whose content (of no size) holds `pages` pages, 300 apart.
    void Make(int count) {
        view = RectTransform::Create("View");
        view->gameObject()->SetActive(false);
        content = RectTransform::Create("Content", view);
        content->SetSizeDelta(Vector2::zero);
        for (int i = 0; i < count; ++i) {
            AddPage();
        }
        auto* rect = view->gameObject()->AddComponent<Engine::UI::ScrollRect>();
        rect->SetContent(content);
        rect->SetVertical(false);
        scroll = view->gameObject()->AddComponent<UIInfiniteScroll>();
        scroll->scrollRect = rect;
        scroll->itemOffset = {300.0f, 0.0f};
        view->gameObject()->SetActive(true);
    }

    RectTransform* AddPage() {
        auto* page = RectTransform::Create("Page", content);
        page->SetSizeDelta({280.0f, 100.0f});
        pages.push_back(page);
        return page;
    }

    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (auto* page : pages) {
            xs.push_back(page->anchoredPosition().x);
        }
        return xs;
    }

    // Calls only the begin and end handlers, with no drag events between, so the swipe is judged
    // by the distance from press to release and the content isn't pulled along first.
    void Drag(float dx) {
        Engine::UI::PointerEventData data;
        data.pressPosition = {500.0f, 300.0f};
        data.position = {500.0f + dx, 300.0f};
        scroll->OnBeginDrag(data);
        scroll->OnEndDrag(data);
    }

    void StepFor(float seconds) {
        // Steps until the sum reaches the time asked, so it can run up to one frame over.
        for (float t = 0; t < seconds; t += 0.02f) {
            Engine::Application::Step(0.02f);
        }
    }

    Engine::Testing::EngineScope engine;
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    UIInfiniteScroll* scroll = nullptr;
    std::vector<RectTransform*> pages;
};

TEST_F(InfiniteScrollTest, PagesAreLaidOutAStepApartAndTheFarOneMovesRound) {
    Make(3);
    // Half the row's length: 3 pages of 300 make 900, and half of that is 450.
    EXPECT_EQ(scroll->DisableMargin(), Vector2(450.0f, 0.0f));
    // Laid out at 150, 450 and 750; the last is past 450 + 20 and moves round by the row's length.
    EXPECT_EQ(Xs(), (std::vector<float>{150.0f, 450.0f, -150.0f}));
    // Page 2's place in the layout stays 750, though the page itself now stands at 750 - 900 =
    // -150.
    EXPECT_EQ(scroll->GetAnchoredPos(2), Vector2(750.0f, 0.0f));
}

TEST_F(InfiniteScrollTest, APageMovesRoundOnlyPastTheMargins) {
    struct Case {
        float at;
        float after;
    };
    // The limit is 450 + 20 = 470 on either side. 469 stays, while 471 moves by the row's 900 to
    // -429; -451 likewise goes to 449.
    for (const Case c :
         {Case{469.0f, 469.0f}, Case{471.0f, -429.0f}, Case{-449.0f, -449.0f}, Case{-451.0f, 449.0f}}) {
        Make(3);
        pages[1]->SetAnchoredPosition({c.at, 0.0f});
        scroll->OnScroll(Vector2::zero);
        EXPECT_EQ(pages[1]->anchoredPosition().x, c.after) << c.at;
        Engine::Object::DestroyImmediate(view->gameObject());
        // The next round builds a new view, and without this pages[1] would still point at a
        // destroyed page of the last round.
        pages.clear();
    }
}

TEST_F(InfiniteScrollTest, TheCurrentPageRoundsHalfToEven) {
    Make(3);
    // The page is the content's x divided by -300. 750 / 300 = 2.5 gives 2 and 1050 / 300 = 3.5
    // gives 4, which rounding halves up would turn into 3 and 4.
    for (const auto& [x, page] : std::vector<std::pair<float, int>>{
             {-750.0f, 2}, {-1050.0f, 4}, {-450.0f, 2}, {-290.0f, 1}, {300.0f, -1}, {0.0f, 0}}) {
        content->SetAnchoredPosition({x, 0.0f});
        EXPECT_EQ(scroll->GetCurrentPage(), page) << x;
    }
}

TEST_F(InfiniteScrollTest, AShortSwipeTurnsOnePageAgainstItsDirection) {
    struct Case {
        float dx;
        int page;
    };
    // A swipe to the right goes to the page before, so 70 gives page -1 and the content rests at
    // 300. A swipe of exactly 60 is still too short.
    for (const Case c : {Case{70.0f, -1}, Case{50.0f, 0}, Case{-70.0f, 1}, Case{-50.0f, 0}, Case{60.0f, 0}}) {
        Make(3);
        Drag(c.dx);
        EXPECT_FALSE(scroll->IsDragging());
        StepFor(0.3f);
        EXPECT_TRUE(scroll->IsSettled()) << c.dx;
        EXPECT_EQ(scroll->GetCurrentPage(), c.page) << c.dx;
        EXPECT_FLOAT_EQ(content->anchoredPosition().x, -300.0f * static_cast<float>(c.page)) << c.dx;
        Engine::Object::DestroyImmediate(view->gameObject());
        pages.clear();
    }
}

TEST_F(InfiniteScrollTest, ANewPageIsLaidOutInTheNextFrame) {
    Make(2);
    EXPECT_EQ(scroll->Items.size(), 2u);
    // Starts from page 1, so the return to zero below can only come from the new layout.
    content->SetAnchoredPosition({-300.0f, 0.0f});
    AddPage();
    EXPECT_EQ(scroll->Items.size(), 2u);
    // Items is read before a frame and again after two, so the test doesn't pin which of the two
    // lays the page out.
    Engine::Application::Step(0.02f);
    Engine::Application::Step(0.02f);
    EXPECT_EQ(scroll->Items.size(), 3u);
    EXPECT_EQ(scroll->DisableMargin(), Vector2(450.0f, 0.0f));
    EXPECT_EQ(content->anchoredPosition(), Vector2::zero) << "back at page 0";
}

TEST_F(InfiniteScrollTest, InactivePagesAreLeftOut) {
    Make(3);
    pages[1]->gameObject()->SetActive(false);
    scroll->Refresh();
    // Stops here on a wrong size, since the next check reads index 1. The remaining pages keep
    // their order, so the last one takes the second place.
    ASSERT_EQ(scroll->Items.size(), 2u);
    EXPECT_EQ(scroll->Items[1].Get(), pages[2]);
    EXPECT_EQ(scroll->DisableMargin(), Vector2(300.0f, 0.0f));
}

} // namespace
} // namespace Vorn::Game::Menu

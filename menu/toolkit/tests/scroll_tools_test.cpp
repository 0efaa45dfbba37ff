/*
 * Exercises scroll tweening, pull-to-refresh and nearest-pivot selection on real engine objects,
 * with time moved by hand through Application::Step and StepFor. The scroll tests share one view
 * and its content, and the pull tests add a refresh component to that same view. Each test changes
 * positions or targets, lets frames pass where the component needs them, then reads the state
 * back. Components are configured before Init, before their first step or while their object is
 * inactive, so their start-up code sees complete settings.
 */
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/tests/UITestSupport.h"
#include "menu/toolkit/OnNearestChangedEnableObjects.h"
#include "menu/toolkit/ScrollRectTween.h"
#include "menu/toolkit/UIScrollRectPullToRefresh.h"

#include <gtest/gtest.h>

namespace Vorn::Game::Menu {
namespace {

using Engine::Vector2;
using Engine::UI::RectTransform;
using Engine::UI::ScrollRect;

// Content of 600 in a view of 200 gives the normalized position room to run from 1 at the top to 0
// at the bottom.
class ScrollToolsTest : public Engine::UI::Testing::UITest {
protected:
    /// A 200 x 200 vertical view over 200 x 600 content pinned at the top.
    ScrollToolsTest() {
        auto* canvas = MakeCanvas();
        RectTransform* viewRect =
            MakeRect(canvas->rectTransform(), "view", {0, 0}, {0, 0}, {100, 100}, {200, 200}, {0, 0});
        viewRect->gameObject()->AddComponent<Engine::UI::Image>();
        view = viewRect->gameObject()->AddComponent<ScrollRect>();
        content = MakeRect(viewRect, "content", {0, 1}, {1, 1}, {0, 0}, {0, 600}, {0, 1});
        view->SetContent(content);
        view->SetHorizontal(false);
        // Unrestricted movement lets PullTo place the content beyond its edge without the view
        // bringing it back.
        view->SetMovementType(ScrollRect::MovementType::Unrestricted);
    }

    // Adds one more tween to the same view on each call and fills its fields before Init. Linear
    // easing keeps the values in between easy to work out: half the duration is half the way.
    ScrollRectTween* MakeTween(Vector2 target, float duration) {
        auto* tween = view->gameObject()->AddComponent<ScrollRectTween>();
        tween->scrollRect = view;
        tween->targetNormalizedPosition = target;
        tween->animationDuration = duration;
        tween->easing = SharedUtility::Easing::Linear;
        tween->Init();
        return tween;
    }

    ScrollRect* view = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollToolsTest, TweenJumpsForNearTargetsOrZeroDurationElseAnimates) {
    struct Case {
        const char* name;
        float targetY;
        float duration;
        bool animates;
    };
    const Case cases[] = {
        {"within 0.001", 0.9995f, 0.4f, false},
        {"zero duration", 0.0f, 0.0f, false},
        {"far with duration", 0.0f, 0.4f, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Back to the top for each row: the first row is near its target only from 1.0, a distance
        // of 0.0005.
        view->SetVerticalNormalizedPosition(1.0f);
        ScrollRectTween* tween = MakeTween({0.0f, row.targetY}, row.duration);
        tween->Tween();
        EXPECT_EQ(tween->IsAnimating(), row.animates);
        if (row.animates) {
            EXPECT_NEAR(view->verticalNormalizedPosition(), 1.0f, 1e-4f); // first step at t = 0
            // 0.2 s of 0.4 s, linear from 1 to 0, gives 0.5; the next 0.3 s runs past the end.
            Engine::Application::StepFor(0.2f, 0.05f);
            EXPECT_NEAR(view->verticalNormalizedPosition(), 0.5f, 0.02f);
            Engine::Application::StepFor(0.3f, 0.05f);
            EXPECT_FALSE(tween->IsAnimating());
        }
        // Outside the branch on purpose: rows that jump must have arrived without a single step.
        EXPECT_NEAR(view->verticalNormalizedPosition(), row.targetY, 1e-4f);
        Engine::Object::DestroyImmediate(tween);
    }
}

TEST_F(ScrollToolsTest, ATweenStopsAnotherOnTheSameViewAndLeavesTheOtherAxis) {
    ScrollRectTween* first = MakeTween({0.7f, 0.0f}, 1.0f);
    ScrollRectTween* second = MakeTween({0.7f, 0.5f}, 1.0f);
    first->Tween();
    ASSERT_TRUE(first->IsAnimating());
    second->Tween();
    EXPECT_FALSE(first->IsAnimating());
    EXPECT_TRUE(second->IsAnimating());
    // Snap also stops the other tween, even though the one it is called on is not running.
    first->Snap({0.3f, 0.25f});
    EXPECT_FALSE(second->IsAnimating());
    EXPECT_NEAR(view->verticalNormalizedPosition(), 0.25f, 1e-4f);
    EXPECT_EQ(view->horizontalNormalizedPosition(), 0.0f); // vertical-only view: x untouched
    // Counts the tweens registered for this view; -1 tells a missing entry from an empty group.
    const auto members = [this] {
        for (const auto& group : ScrollRectTween::Groups()) {
            if (group.first.Get() == view) {
                return static_cast<int>(group.second.size());
            }
        }
        return -1;
    };
    EXPECT_EQ(members(), 2);
    Engine::Object::DestroyImmediate(first);
    EXPECT_EQ(members(), 1);
    Engine::Object::DestroyImmediate(second);
    EXPECT_EQ(members(), -1); // the last one takes the view's entry with it
}

TEST_F(ScrollToolsTest, PivotsMapIntoTheContentClampedAndOffset) {
    ScrollRectTween* tween = MakeTween({}, 0.0f);
    tween->targetType = ScrollRectTween::TargetType::Pivot;
    // Anchored to the content's top with a centred pivot, so its y is the distance of its middle
    // from the top, negative downwards.
    RectTransform* pivot = MakeRect(content, "pivot", {0, 1}, {0, 1}, {0, 0}, {10, 10}, {0.5f, 0.5f});
    tween->targetPivot = pivot;
    struct Case {
        const char* name;
        float localY;
        float expected;
    };
    // The content spans 0 to -600: -300 is half way, while 100 and -900 lie outside and clamp to 1
    // and 0.
    for (const Case& row : {Case{"middle", -300.0f, 0.5f}, Case{"above the top", 100.0f, 1.0f},
                            Case{"below the bottom", -900.0f, 0.0f}}) {
        SCOPED_TRACE(row.name);
        pivot->SetAnchoredPosition({0, row.localY});
        EXPECT_NEAR(tween->GetTargetNormalizedPosition().y, row.expected, 1e-4f);
    }
    tween->positionOffset = {0, 60};
    pivot->SetAnchoredPosition({0, -300});
    // With the offset the point is at -300 + 60 = -240, which is 240 / 600 = 0.4 from the top,
    // hence 0.6.
    EXPECT_NEAR(tween->GetTargetNormalizedPosition().y, 0.6f, 1e-4f);
}

class PullToRefreshTest : public ScrollToolsTest {
protected:
    PullToRefreshTest() {
        pull = view->gameObject()->AddComponent<UIScrollRectPullToRefresh>();
        pull->m_ScrollRect = view;
        pull->onPullToRefresh.Add([this] { ++refreshes; });
        Engine::Application::Step(0.02f); // Start: the resting position is taken
    }

    /// Moves the content down by `distance` below its resting place, as a drag would.
    void PullTo(float distance) {
        // The content hangs from the top, so a negative y moves it down; the step lets the
        // component see the new place.
        content->SetAnchoredPosition({0, -distance});
        Engine::Application::Step(0.02f);
    }
    void Press() { pull->OnBeginDrag(eventData); }
    void Release() { pull->OnEndDrag(eventData); }

    UIScrollRectPullToRefresh* pull = nullptr;
    Engine::UI::PointerEventData eventData;
    int refreshes = 0;
};

TEST_F(PullToRefreshTest, PullingBackBeforeReleasingDoesNotRefresh) {
    Press();
    PullTo(160);
    EXPECT_TRUE(pull->IsPulled());
    EXPECT_EQ(pull->Progress(), 0.0f); // reads 0 from the moment it arms
    // Going back to 100 before the release must disarm the pull that 160 armed.
    PullTo(100);
    Release();
    PullTo(50);
    EXPECT_EQ(refreshes, 0);
    EXPECT_FALSE(pull->IsRefreshing());
}

TEST_F(PullToRefreshTest, ReleasingBeyondRefreshesOnceAndHoldsUntilEnd) {
    Press();
    PullTo(160);
    PullTo(170);
    Release();
    // Gives the component a frame after the release. The content is put at -165 but then held at
    // -150.
    PullTo(165);
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(pull->IsRefreshing());
    EXPECT_FALSE(view->vertical());
    EXPECT_NEAR(content->anchoredPosition().y, -150.0f, 1e-3f);
    PullTo(160);
    EXPECT_EQ(refreshes, 1);
    pull->EndRefreshing();
    EXPECT_TRUE(view->vertical());
    EXPECT_FALSE(pull->IsRefreshing());
}

TEST(NearestPivotTest, NearestIsCheckedEveryFifthFrameTiesToTheFirst) {
    Engine::Testing::EngineScope engine;
    auto* host = Engine::GameObject::Create("host");
    // Inactive until the target and pivots are filled in, so that the first choice sees all of
    // them.
    host->SetActive(false);
    auto* target = Engine::GameObject::Create("target");
    auto* chooser = host->AddComponent<OnNearestChangedEnableObjects>();
    chooser->target = target->transform();
    std::vector<Engine::GameObject*> shown;
    for (float x : {-1.0f, 1.0f, 5.0f}) {
        auto* pivot = Engine::GameObject::Create("pivot");
        pivot->transform()->SetPosition({x, 0, 0});
        auto* object = Engine::GameObject::Create("shown");
        shown.push_back(object);
        chooser->pivots.push_back({pivot->transform(), {object}});
    }
    host->SetActive(true); // equal distance to the first two: the first wins
    EXPECT_EQ(chooser->nearest, 0);
    EXPECT_TRUE(shown[0]->activeSelf());
    EXPECT_FALSE(shown[1]->activeSelf());
    EXPECT_FALSE(shown[2]->activeSelf());
    Engine::Application::Step(0.02f); // Start checks again
    // Distances are now 5.5, 3.5 and 0.5, so the third pivot is nearest.
    target->transform()->SetPosition({4.5f, 0, 0});
    int changedAt = -1;
    // Six steps are more than one cycle of five, so a frame number divisible by five must come up.
    for (int i = 0; i < 6 && changedAt < 0; ++i) {
        Engine::Application::Step(0.02f);
        if (chooser->nearest == 2) {
            changedAt = Engine::Time::frameCount();
        }
    }
    ASSERT_GE(changedAt, 0);
    EXPECT_EQ(changedAt % 5, 0);
    EXPECT_TRUE(shown[2]->activeSelf());
    EXPECT_FALSE(shown[0]->activeSelf());
}

} // namespace
} // namespace Vorn::Game::Menu

/*
 * Scroll events drive this code: OnScroll first lets Wrap move pages across by a whole row length,
 * then starts a snap once the content is slow, not dragged and not yet settled. The drag handlers
 * set the flags and the page step that OnScroll reads, and the Snap routine glides the content and
 * marks it settled. Refresh rebuilds the page list and the margin that Wrap depends on, and runs
 * at start, after the children change and when disabling interrupts a snap. Page numbers are
 * counted from the content's initial position, so they can go below 0 or past the number of pages.
 */
#include "progression/store/UIInfiniteScroll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/core/TaskMaster.h"
#include "progression/store/TransformChildrenChangeListener.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vorn::Game::Menu {

using Engine::Vector2;

// Copies the designer settings alone. Items, the margin, the drag flags and a running snap belong
// to the target's own scroll view and stay as they are.
UIInfiniteScroll& UIInfiniteScroll::operator=(const UIInfiniteScroll& other) {
    Behaviour::operator=(other);
    scrollRect = other.scrollRect;
    itemOffset = other.itemOffset;
    snapEasing = other.snapEasing;
    snapDuration = other.snapDuration;
    snapVelocityLimit = other.snapVelocityLimit;
    return *this;
}

const Engine::FieldTable& UIInfiniteScroll::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("scrollRect", &UIInfiniteScroll::scrollRect)
                                  .Field("itemOffset", &UIInfiniteScroll::itemOffset)
                                  .Field("snapEasing", &UIInfiniteScroll::snapEasing)
                                  .Field("snapDuration", &UIInfiniteScroll::snapDuration)
                                  .Field("snapVelocityLimit", &UIInfiniteScroll::snapVelocityLimit);
    return table;
}

void UIInfiniteScroll::Awake() {
    Engine::UI::ScrollRect* scroll = scrollRect.Get();
    if (scroll == nullptr || scroll->content() == nullptr) {
        Engine::Debug::LogError("UI_InfiniteScroll needs a scroll view with content");
        return;
    }
    scroll->onValueChanged().Add(Engine::Action<Vector2>::Bind<&UIInfiniteScroll::OnScroll>(this));
    subscribed_ = true;
    scroll->SetMovementType(Engine::UI::ScrollRect::MovementType::Unrestricted);
    Engine::UI::RectTransform* content = scroll->content();
    // Must be read before the first Refresh, which puts the content back to this position; page
    // numbers are measured from it too.
    initialContentPos = content->anchoredPosition();
    // This is reported but not stopped: with both axes on, Wrap and the page calculations use the
    // horizontal one.
    if (scroll->horizontal() && scroll->vertical()) {
        Engine::Debug::LogError(
            "UI_InfiniteScroll doesn't support scrolling in both directions, please choose one "
            "direction (horizontal or vertical)");
    }
    // A layout group or size fitter would set positions or sizes itself and fight with the
    // placement done in Refresh, so both are switched off.
    if (auto* layout = content->GetComponent<Engine::UI::LayoutGroup>(); layout && layout->enabled()) {
        layout->SetEnabled(false);
        Engine::Debug::LogError("LayoutGroup is not compatible");
    }
    if (auto* fitter = content->GetComponent<Engine::UI::ContentSizeFitter>(); fitter && fitter->enabled()) {
        fitter->SetEnabled(false);
        Engine::Debug::LogError("ContentSizeFitter is not compatible");
    }
    Refresh();
    // The rebuild runs a frame after the change, when this component may be gone, so the callbacks
    // hold a Ref and resolve it at the last moment instead of capturing this.
    Engine::Ref<UIInfiniteScroll> self = this;
    TransformChildrenChangeListener::AddListener(content->gameObject(), Engine::Action<>([self] {
                                                     SharedUtility::TaskMaster::AddFrameDelayed(
                                                         Engine::Action<>([self] {
                                                             if (UIInfiniteScroll* live = self.Get()) {
                                                                 live->Refresh();
                                                             }
                                                         }),
                                                         1);
                                                 }));
}

void UIInfiniteScroll::OnDisable() {
    // A snap cut short would leave the content between two pages, so the row is laid out again
    // from its initial position.
    if (currentSnap.Stop()) {
        Refresh();
    }
}

void UIInfiniteScroll::OnDestroy() {
    currentSnap.Stop();
    // Set in Awake after its checks, so a component that never subscribed has nothing to remove.
    if (subscribed_) {
        if (Engine::UI::ScrollRect* scroll = scrollRect.Get()) {
            scroll->onValueChanged().Remove(Engine::Action<Vector2>::Bind<&UIInfiniteScroll::OnScroll>(this));
        }
    }
}

bool UIInfiniteScroll::Vertical() const {
    const Engine::UI::ScrollRect* scroll = scrollRect.Get();
    return scroll != nullptr && scroll->vertical() && !scroll->horizontal();
}

// Rebuilds the row from scratch: content back to its initial position, then the active children
// placed in child order. Inactive children take no slot and leave no gap.
void UIInfiniteScroll::Refresh() {
    Engine::UI::ScrollRect* scroll = scrollRect.Get();
    if (scroll == nullptr || scroll->content() == nullptr) {
        return;
    }
    Engine::UI::RectTransform* content = scroll->content();
    content->SetAnchoredPosition(initialContentPos);
    Items.clear();
    const Engine::Transform* row = content->transform();
    for (int i = 0; i < row->childCount(); ++i) {
        Engine::GameObject* child = row->GetChild(i)->gameObject();
        if (!child->activeSelf()) {
            continue;
        }
        auto* page = child->GetComponent<Engine::UI::RectTransform>();
        if (page == nullptr) {
            continue;
        }
        // Pages sit at the middle of their slot: with a step of 300 the first three are at 150,
        // 450 and 750. Items.size() is read before the page is added, so it is this page's index.
        page->SetAnchoredPosition(itemOffset * 0.5f + itemOffset * static_cast<float>(Items.size()));
        Items.emplace_back(page);
    }
    // Half the row length, for example 600 for 4 pages with a step of 300. It has to be set before
    // OnScroll, whose Wrap call compares against it and moves pages beyond it at once.
    disableMargin = itemOffset * static_cast<float>(Items.size()) * 0.5f;
    OnScroll(Vector2::zero);
    Engine::UI::Canvas::ForceUpdateCanvases();
}

// Moves a page by the full row length when it has left the margin, measured in the scroll view's
// space. With 4 pages, a step of 300 and a margin of 600, a page at 630 is past 620 and goes to
// -570, and one at -610 goes to 590. The extra THRESHOLD on the far side keeps a page that has
// just been moved from being sent straight back. The caller has checked that the scroll view
// exists.
void UIInfiniteScroll::Wrap() {
    Engine::UI::ScrollRect* scroll = scrollRect.Get();
    const bool horizontal = scroll->horizontal();
    const bool vertical = scroll->vertical();
    const float count = static_cast<float>(Items.size());
    const Engine::Transform* view = scroll->transform();
    for (const auto& ref : Items) {
        Engine::UI::RectTransform* page = ref.Get();
        if (page == nullptr) {
            // A page destroyed since the last refresh: the next refresh drops it.
            return;
        }
        const Engine::Vector3 local = view->InverseTransformPoint(page->transform()->position());
        Vector2 position = page->anchoredPosition();
        if (horizontal) {
            if (local.x > disableMargin.x + THRESHOLD) {
                position.x -= itemOffset.x * count;
            } else if (local.x < -disableMargin.x) {
                position.x += itemOffset.x * count;
            }
        } else if (vertical) {
            if (local.y > disableMargin.y + THRESHOLD) {
                position.y -= itemOffset.y * count;
            } else if (local.y < -disableMargin.y) {
                position.y += itemOffset.y * count;
            }
        }
        page->SetAnchoredPosition(position);
    }
}

// Also called directly by Refresh and OnEndDrag, since the argument is not used and the state is
// read from the scroll view.
void UIInfiniteScroll::OnScroll(Vector2 /*position*/) {
    Engine::UI::ScrollRect* scroll = scrollRect.Get();
    if (scroll == nullptr) {
        return;
    }
    Wrap();
    if (isDragging_) {
        currentSnap.Stop();
        return;
    }
    // Squared lengths are compared, so the default limit of 500 becomes 250000. The IsStarted test
    // matters because the snap itself moves the content and may bring further scroll events here.
    const float limit = snapVelocityLimit * snapVelocityLimit;
    if (scroll->velocity().SqrMagnitude() < limit && !currentSnap.IsStarted() && !isSettled_) {
        SnapTo(snapDeltaPage);
    }
}

// Content moving in the negative direction raises the page: from 0 with a step of 300, -640 gives
// 2.13 and so page 2, while 310 gives -1.03 and so page -1. Without content the answer is 0.
std::int32_t UIInfiniteScroll::GetCurrentPage() const {
    const Engine::UI::ScrollRect* scroll = scrollRect.Get();
    if (scroll == nullptr || scroll->content() == nullptr) {
        return 0;
    }
    const Vector2 content = scroll->content()->anchoredPosition();
    if (Vertical()) {
        return Engine::Mathf::RoundToInt((initialContentPos.y - content.y) / itemOffset.y);
    }
    return Engine::Mathf::RoundToInt((initialContentPos.x - content.x) / itemOffset.x);
}

void UIInfiniteScroll::SnapTo(std::int32_t deltaPage) {
    currentSnap.Start(Snap(GetCurrentPage() + deltaPage));
}

// The same slot middle that Refresh uses, so index 2 with a step of 300 gives 750. This is the
// place before wrapping.
Vector2 UIInfiniteScroll::GetAnchoredPos(std::int32_t index) const {
    return itemOffset * (static_cast<float>(index) + 0.5f);
}

// Gives the content position that brings a page into place, the reverse of GetCurrentPage: from 0
// with a step of 300, page 2 is at -600. For pages from 0 up to the page count minus 1, laps is 0
// and the term c adds nothing.
Vector2 UIInfiniteScroll::GetPositionforPage(std::int32_t page) const {
    const Engine::UI::ScrollRect* scroll = scrollRect.Get();
    if (scroll == nullptr || scroll->content() == nullptr) {
        return initialContentPos;
    }
    const Engine::UI::RectTransform* content = scroll->content();
    const float quotient = static_cast<float>(page) / static_cast<float>(Items.size());
    std::int32_t laps = 0;
    // With no pages the division gives infinity, or NaN for page 0. Converting either to an
    // integer is undefined in C++, so they are handled before the cast. Floor, not truncation,
    // puts page -1 of 4 in lap -1.
    if (std::isinf(quotient)) {
        laps = std::numeric_limits<std::int32_t>::min();
    } else if (!std::isnan(quotient)) {
        laps = static_cast<std::int32_t>(std::floor(quotient));
    }
    const float lapsF = static_cast<float>(laps);
    const Vector2 size = content->rect().size();
    const Vector2 at = content->anchoredPosition();
    const float p = static_cast<float>(page);
    if (Vertical()) {
        float c = (at.y >= 0 ? size.y : -size.y) * lapsF;
        if (c < 0) {
            c -= itemOffset.y * lapsF;
        } else if (c > 0) {
            c += itemOffset.y * lapsF;
        }
        return {initialContentPos.x - itemOffset.x * p, initialContentPos.y - itemOffset.y * p + c};
    }
    float c = (at.x >= 0 ? size.x : -size.x) * lapsF;
    if (c != 0) {
        c += c < 0 ? -(itemOffset.x * lapsF) : itemOffset.x * lapsF;
        if (c < 0) {
            c -= itemOffset.x * lapsF;
        } else if (c > 0) {
            c += itemOffset.x * lapsF;
        }
    }
    return {initialContentPos.x - itemOffset.x * p + c, initialContentPos.y - itemOffset.y * p};
}

void UIInfiniteScroll::OnBeginDrag(Engine::UI::PointerEventData& /*eventData*/) {
    isDragging_ = true;
    // Holds off snapping until OnEndDrag clears it again.
    isSettled_ = true;
    dragBeginPage = GetCurrentPage();
    currentSnap.Stop();
}

// A swipe of more than a fifth of a step that still rounds to the starting page is pushed one page
// on. With a step of 300, a move of -80 passes 60 and gives step 1. A move of -200 has normally
// changed the nearest page already, so the step is 0 and the snap goes to that page.
void UIInfiniteScroll::OnEndDrag(Engine::UI::PointerEventData& eventData) {
    const bool vertical = Vertical();
    const Vector2 moved = eventData.position - eventData.pressPosition;
    const float delta = vertical ? moved.y : moved.x;
    const float threshold = (vertical ? itemOffset.y : itemOffset.x) / 5.0f;
    if (std::abs(delta) > threshold && GetCurrentPage() == dragBeginPage) {
        snapDeltaPage = delta > 0 ? -1 : 1;
    } else {
        snapDeltaPage = 0;
    }
    isDragging_ = false;
    isSettled_ = false;
    // Called by hand because a release without movement may bring no scroll event, and the snap
    // would not start. The flags must be set first, as OnScroll reads them.
    OnScroll(Vector2::zero);
}

Engine::Routine UIInfiniteScroll::Snap(std::int32_t page) {
    Engine::Ref<UIInfiniteScroll> self = this;
    Engine::UI::ScrollRect* scroll = scrollRect.Get();
    if (scroll == nullptr || scroll->content() == nullptr) {
        co_return;
    }
    // Leftover inertia would go on moving the content against the glide.
    scroll->SetVelocity(Vector2::zero);
    const float start = Engine::Time::time();
    const float end = start + snapDuration;
    const Vector2 from = scroll->content()->anchoredPosition();
    const Vector2 to = GetPositionforPage(page);
    while (true) {
        // The component or its view can be destroyed between two frames, so both are looked up
        // again after each wait before members are used.
        UIInfiniteScroll* own = self.Get();
        Engine::UI::ScrollRect* view = own != nullptr ? own->scrollRect.Get() : nullptr;
        if (view == nullptr || view->content() == nullptr) {
            co_return;
        }
        const float now = Engine::Time::time();
        if (now >= end) {
            // Sets the exact target, whatever the last frame's progress was. A snapDuration of 0
            // arrives here on the first pass.
            view->content()->SetAnchoredPosition(to);
            own->isSettled_ = true;
            co_return;
        }
        const float t = end == start ? 0.0f : std::clamp((now - start) / (end - start), 0.0f, 1.0f);
        // The clamp keeps an easing curve that overshoots from carrying the content past the
        // target. With the default 0.15 s, 0.06 s after the start t is 0.4.
        const float e = std::clamp(SharedUtility::EasingFunctions::Evaluate(snapEasing, t), 0.0f, 1.0f);
        view->content()->SetAnchoredPosition(from + (to - from) * e);
        co_await Engine::NextFrame{};
    }
}

} // namespace Vorn::Game::Menu

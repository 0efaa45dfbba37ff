/*
 * Moves a scroll view by writing its normalised position, either in one step or frame by frame
 * from a coroutine. Init puts a tween into a static list of groups keyed by scroll view, and
 * Unregister takes it out. Tween and Snap stop the group first, so registered tweens of one view
 * do not write against each other. The target is the stored position or a pivot's world position,
 * plus an offset. Tween then writes it directly or hands it to Animate, which holds it fixed for
 * the whole run.
 */
#include "menu/toolkit/ScrollRectTween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "foundation/core/StaticCoroutine.h"
#include "foundation/core/TaskMaster.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Game::Menu {

using Engine::Vector2;
using Engine::Vector3;

// The numbers pair with the values of TargetType, so the two must change together.
const Engine::EnumTable& DescribeEnum(ScrollRectTween::TargetType) {
    static const Engine::EnumTable table{{{"NormalizedPosition", 0}, {"Pivot", 1}}};
    return table;
}

const Engine::FieldTable& ScrollRectTween::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("scrollRect", &ScrollRectTween::scrollRect)
            .Field("targetType", &ScrollRectTween::targetType)
            .Field("targetNormalizedPosition", &ScrollRectTween::targetNormalizedPosition)
            .Field("targetPivot", &ScrollRectTween::targetPivot)
            .Field("positionOffset", &ScrollRectTween::positionOffset)
            .Field("animationDuration", &ScrollRectTween::animationDuration)
            .Field("easing", &ScrollRectTween::easing);
    return table;
}

std::vector<ScrollRectTween::Group>& ScrollRectTween::Groups() {
    static std::vector<Group> groups;
    return groups;
}

namespace {

// The pointer leads into the vector's own storage: it is good only until a group is added or
// erased.
ScrollRectTween::Group* FindGroup(const Engine::UI::ScrollRect* view) {
    for (auto& group : ScrollRectTween::Groups()) {
        if (group.first.Get() == view) {
            return &group;
        }
    }
    return nullptr;
}

} // namespace

void ScrollRectTween::Init() {
    Engine::UI::ScrollRect* view = scrollRect.Get();
    if (view == nullptr) {
        return;
    }
    Group* group = FindGroup(view);
    if (group == nullptr) {
        Groups().push_back({Engine::Ref<Engine::UI::ScrollRect>(view), {}});
        group = &Groups().back();
    }
    // A repeated Init for the same view finds this member and adds nothing.
    for (const auto& member : group->second) {
        if (member.Get() == this) {
            return;
        }
    }
    group->second.emplace_back(this);
}

// Reached from both OnSceneDestroy and OnDestroy; a second run finds nothing of this tween left to
// remove.
void ScrollRectTween::Unregister() {
    Stop();
    auto& groups = Groups();
    // Purging comes before the lookup, because erasing shifts the later groups and would leave a
    // pointer found earlier aimed at the wrong one.
    std::erase_if(groups, [](const Group& group) { return !group.first; });
    const Engine::UI::ScrollRect* view = scrollRect.Get();
    if (view == nullptr) {
        return;
    }
    Group* group = FindGroup(view);
    if (group == nullptr) {
        return;
    }
    // This one counts as gone: it is being destroyed.
    const bool allGone = std::all_of(
        group->second.begin(), group->second.end(),
        [this](const Engine::Ref<ScrollRectTween>& member) { return !member || member.Get() == this; });
    // The last live member takes the whole group with it; otherwise only this tween's own entry
    // goes.
    if (allGone) {
        std::erase_if(groups, [view](const Group& entry) { return entry.first.Get() == view; });
        return;
    }
    std::erase_if(group->second,
                  [this](const Engine::Ref<ScrollRectTween>& member) { return member.Get() == this; });
}

void ScrollRectTween::Stop() {
    if (tween_.IsRunning()) {
        SharedUtility::StaticCoroutine::Stop(tween_);
    }
    tween_ = {};
}

void ScrollRectTween::StopGroup() {
    if (Group* group = FindGroup(scrollRect.Get())) {
        for (const auto& member : group->second) {
            if (ScrollRectTween* tween = member.Get()) {
                tween->Stop();
            }
        }
    }
    // Covers a tween that is not in the group, such as one whose Init has not run.
    Stop();
}

Vector2 ScrollRectTween::NormalizedPosition() const {
    const Engine::UI::ScrollRect* view = scrollRect.Get();
    return view != nullptr ? view->normalizedPosition() : Vector2{};
}

void ScrollRectTween::SetNormalizedPosition(Vector2 value) {
    Engine::UI::ScrollRect* view = scrollRect.Get();
    if (view == nullptr) {
        return;
    }
    if (view->horizontal()) {
        view->SetHorizontalNormalizedPosition(value.x);
    }
    if (view->vertical()) {
        view->SetVerticalNormalizedPosition(value.y);
    }
}

// Turns positionOffset from content units into a share of the content's size: an offset of 50 on
// content 1000 wide gives 0.05.
Vector2 ScrollRectTween::OffsetTerm() const {
    const Engine::UI::ScrollRect* view = scrollRect.Get();
    const Engine::UI::RectTransform* content = view != nullptr ? view->content() : nullptr;
    if (content == nullptr) {
        return {};
    }
    const Vector2 size = content->sizeDelta();
    return {positionOffset.x / size.x, positionOffset.y / size.y};
}

Vector2 ScrollRectTween::GetTargetNormalizedPosition() const {
    if (targetType == TargetType::Pivot) {
        const Engine::UI::RectTransform* pivot = targetPivot.Get();
        return pivot != nullptr ? WorldToNormalizedPosition(pivot->transform()->position()) : Vector2{};
    }
    const Vector2 offset = OffsetTerm();
    return {targetNormalizedPosition.x + offset.x, targetNormalizedPosition.y + offset.y};
}

Vector2 ScrollRectTween::WorldToNormalizedPosition(Vector3 worldPos) const {
    const Engine::UI::ScrollRect* view = scrollRect.Get();
    const Engine::UI::RectTransform* content = view != nullptr ? view->content() : nullptr;
    if (content == nullptr) {
        return {};
    }
    const auto rect = content->rect();
    const Engine::Transform* space = content->transform();
    // The corners are moved in by the padding while still in local space, then taken to world
    // space, so the content's own position and scale are already part of lo and hi.
    const Vector3 lo = space->TransformPoint({rect.xMin() + static_cast<float>(contentPadding.left),
                                              rect.yMin() + static_cast<float>(contentPadding.bottom), 0.0f});
    const Vector3 hi = space->TransformPoint({rect.xMax() - static_cast<float>(contentPadding.right),
                                              rect.yMax() - static_cast<float>(contentPadding.top), 0.0f});
    // With low 100 and high 500, a value of 200 gives 0.25 and one of 600 is held at 1. Equal ends
    // give 0 instead of a division by zero.
    const auto axis = [](float value, float low, float high) {
        return low == high ? 0.0f : std::clamp((value - low) / (high - low), 0.0f, 1.0f);
    };
    const Vector2 offset = OffsetTerm();
    // The offset is added after the clamp, so the result can lie outside 0 to 1.
    Vector2 result{axis(worldPos.x, lo.x, hi.x) + offset.x, axis(worldPos.y, lo.y, hi.y) + offset.y};
    // A zero offset over a zero content size is 0 / 0, which is NaN; that axis falls back to 0.
    if (std::isnan(result.x)) {
        result.x = 0.0f;
    }
    if (std::isnan(result.y)) {
        result.y = 0.0f;
    }
    return result;
}

void ScrollRectTween::Snap() {
    Snap(GetTargetNormalizedPosition());
}

void ScrollRectTween::Snap(Vector2 normalizedPosition) {
    StopGroup();
    SetNormalizedPosition(normalizedPosition);
}

// Stops the group before reading the current position, so no other member is still moving the
// view. A duration of zero or less, or a gap of at most 0.001 on both axes (0.5 to 0.5005, say),
// skips the coroutine and writes the target at once.
void ScrollRectTween::Tween() {
    StopGroup();
    const Vector2 target = GetTargetNormalizedPosition();
    const Vector2 current = NormalizedPosition();
    if (animationDuration > 0.0f &&
        (std::abs(target.x - current.x) > 0.001f || std::abs(target.y - current.y) > 0.001f)) {
        tween_ = SharedUtility::StaticCoroutine::Start(Animate(target));
        return;
    }
    SetNormalizedPosition(target);
}

// Nothing is stopped or measured until the delay has passed: TweenNow then runs the plain Tween,
// which works out the target from the pivot and content as they are at that moment.
void ScrollRectTween::Tween(float delay) {
    SharedUtility::TaskMaster::AddDelayed(Engine::Action<>::Bind<&ScrollRectTween::TweenNow>(this), delay);
}

Engine::Routine ScrollRectTween::Animate(Vector2 target) {
    const float startTime = Engine::Time::time();
    const float endTime = startTime + animationDuration;
    const Vector2 start = NormalizedPosition();
    while (true) {
        // For a run of 0.4 seconds begun at 10.0, the time 10.1 gives 0.25. The clamp holds a late
        // frame at 1, which ends the run.
        const float t =
            endTime == startTime
                ? 0.0f
                : std::clamp((Engine::Time::time() - startTime) / (endTime - startTime), 0.0f, 1.0f);
        if (t >= 1.0f) {
            // The end writes the target itself, so the view lands on it whatever the easing curve
            // or rounding gave before.
            SetNormalizedPosition(target);
            co_return;
        }
        const float eased = SharedUtility::EasingFunctions::Evaluate(easing, t);
        SetNormalizedPosition(
            {start.x + (target.x - start.x) * eased, start.y + (target.y - start.y) * eased});
        co_await Engine::NextFrame{};
    }
}

} // namespace Vorn::Game::Menu

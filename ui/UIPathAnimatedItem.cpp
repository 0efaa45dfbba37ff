/*
 * Flies an object along its waypoints with a tween that is built once, after a short wait, and
 * then replayed. Start requests the build, and buildPending_ lets OnEnable repeat it if a
 * deactivation cut the wait short. Completion goes first to the virtual hook and then to the event
 * that the animator listens to. CreateVariant is separate from playback and scatters randomised
 * copies of the item.
 */
#include "ui/UIPathAnimatedItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "foundation/tools/ToolsInvoke.h"
#include "ui/UIPathAnimator.h"

#include <algorithm>

namespace Vorn::UI {

// Settings only: the tween and the pending flag stay out, because each item builds a tween for its
// own transform.
UIPathAnimatedItem& UIPathAnimatedItem::operator=(const UIPathAnimatedItem& other) {
    Behaviour::operator=(other);
    easyType = other.easyType;
    pathType = other.pathType;
    pathResolution = other.pathResolution;
    duration = other.duration;
    delay = other.delay;
    waypoints = other.waypoints;
    animator = other.animator;
    return *this;
}

const Engine::FieldTable& UIPathAnimatedItem::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("pathResolution", &UIPathAnimatedItem::pathResolution)
                                  .Field("duration", &UIPathAnimatedItem::duration)
                                  .Field("delay", &UIPathAnimatedItem::delay)
                                  .Field("waypoints", &UIPathAnimatedItem::waypoints)
                                  .Field("animator", &UIPathAnimatedItem::animator);
    return table;
}

void UIPathAnimatedItem::Awake() {
    rectTransform = GetComponent<Engine::UI::RectTransform>();
    if (!animator) {
        animator = GetComponentInParent<UIPathAnimator>(true);
    }
}

void UIPathAnimatedItem::Start() {
    // Set here and not in OnEnable, so an OnEnable that runs before Start finds it false and does
    // not launch a second build.
    buildPending_ = true;
    StartCoroutine(BuildPath());
}

void UIPathAnimatedItem::OnEnable() {
    if (buildPending_) {
        StartCoroutine(BuildPath());
    }
}

Engine::Routine UIPathAnimatedItem::BuildPath() {
    // The waypoints are read after this wait, which gives UIPathAnimator::Start time to write the
    // final point into the last one.
    co_await Engine::WaitForFrames(2);
    // Cleared only once the wait is over. From then on, enabling the object again keeps the
    // existing tween.
    buildPending_ = false;
    tween = Engine::Tweens::Path(transform(), waypoints, duration, pathType, pathResolution)
                .SetDelay(delay)
                .SetEase(easyType)
                .SetAutoKill(false)
                .OnComplete(Engine::Action<>::Bind<&UIPathAnimatedItem::OnPathComplete>(this));
}

void UIPathAnimatedItem::OnPathComplete() {
    OnTweenComplete();
    SharedUtility::Tools::SafeInvoke(onPathCompleted);
}

void UIPathAnimatedItem::Restart() {
    tween.Restart(true);
}

void UIPathAnimatedItem::Pause() {
    tween.Pause();
}

void UIPathAnimatedItem::Rewind() {
    tween.Rewind(true);
}

void UIPathAnimatedItem::Reset() {
    animator = GetComponentInParent<UIPathAnimator>(true);
    if (UIPathAnimator* owner = animator.Get()) {
        owner->items.emplace_back(this);
    }
}

void UIPathAnimatedItem::CreateVariant(float randomizationLenght, float startRandomizationLenght,
                                       float endRandomizationLenght, float durationRandomization,
                                       float delayRandomization, float randomizeZAngle, int itemCount) {
    const auto circle = [](float length) {
        const Engine::Vector2 p = Engine::Random::InsideUnitCircle() * length;
        return Engine::Vector3(p.x, p.y, 0.0f);
    };
    // Varies a value by up to the range either way, but only upwards when the range is at least as
    // large as the value. A value of 1 with range 0.3 gives 0.7 to 1.3; 0.5 with range 0.5 gives
    // 0.5 to 1.
    const auto vary = [](float value, float range) {
        const float low = range >= value ? 0.0f : -range;
        return std::max(0.0f, value + Engine::Random::Range(low, range));
    };
    for (int i = 0; i < itemCount; ++i) {
        auto* copy = Engine::Instantiate(this, transform()->parent());
        copy->gameObject()->SetName(gameObject()->name());
        Engine::Transform* t = copy->transform();
        // Measured from this item and not from the previous copy, so the offsets do not add up
        // over the loop.
        t->SetPosition(transform()->position() + circle(startRandomizationLenght));
        // Leaves the last waypoint to the end radius below: of four, indices 0 to 2 are moved
        // here. Writing w + 1 also keeps an empty list from wrapping around, as size() - 1 would.
        for (std::size_t w = 0; w + 1 < copy->waypoints.size(); ++w) {
            copy->waypoints[w] = copy->waypoints[w] + circle(randomizationLenght);
        }
        t->SetLocalEulerAngles(
            t->localEulerAngles() +
            Engine::Vector3(0, 0, Engine::Random::Range(-randomizeZAngle, randomizeZAngle)));
        if (!copy->waypoints.empty()) {
            copy->waypoints.back() = copy->waypoints.back() + circle(endRandomizationLenght);
        }
        copy->duration = vary(duration, durationRandomization);
        copy->delay = vary(delay, delayRandomization);
    }
}

} // namespace Vorn::UI

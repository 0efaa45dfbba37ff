/*
 * Plays a group of path items as one run. Start hooks into the completion event of each item,
 * Restart launches some of them and sets isPlaying, and the completion that finds no item still
 * playing clears it. Update follows that flag through two history flags, so the per-item end
 * hooks, the end events and the hiding happen in a later Update and not inside a tween callback.
 */
#include "ui/UIPathAnimator.h"

#include "engine/core/GameObject.h"
#include "foundation/tools/ToolsInvoke.h"

#include <algorithm>

namespace Vorn::UI {

UIPathAnimator& UIPathAnimator::operator=(const UIPathAnimator& other) {
    Behaviour::operator=(other);
    finalPoint = other.finalPoint;
    items = other.items;
    frames = other.frames;
    onStartNav = other.onStartNav;
    onEndNav = other.onEndNav;
    deactivateOnEnd = other.deactivateOnEnd;
    return *this;
}

const Engine::FieldTable& UIPathAnimator::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("finalPoint", &UIPathAnimator::finalPoint)
                                  .Field("items", &UIPathAnimator::items)
                                  .Field("onStartNav", &UIPathAnimator::onStartNav)
                                  .Field("onEndNav", &UIPathAnimator::onEndNav)
                                  .Field("deactivateOnEnd", &UIPathAnimator::deactivateOnEnd);
    return table;
}

void UIPathAnimator::Start() {
    if (const Engine::Transform* target = finalPoint.Get()) {
        for (auto& ref : items) {
            if (UIPathAnimatedItem* item = ref.Get(); item != nullptr && !item->waypoints.empty()) {
                // Copies the position once; if the final point moves later, the path does not
                // follow.
                item->waypoints.back() = target->position();
            }
        }
    }
    for (auto& ref : items) {
        if (UIPathAnimatedItem* item = ref.Get()) {
            item->onPathCompleted.Add(Engine::Action<>::Bind<&UIPathAnimator::OnCompleatedAny>(this));
        }
    }
    // Comes last, after the items have their end point and listener. The group then stays hidden
    // until Restart activates it.
    if (deactivateOnEnd) {
        gameObject()->SetActive(false);
    }
}

void UIPathAnimator::OnDestroy() {
    for (auto& ref : items) {
        if (UIPathAnimatedItem* item = ref.Get()) {
            item->onPathCompleted.Remove(Engine::Action<>::Bind<&UIPathAnimator::OnCompleatedAny>(this));
        }
    }
}

void UIPathAnimator::Restart(int count, bool forceRestart) {
    // Activation comes before the restarts; it also lets items whose build was interrupted begin
    // it again in OnEnable.
    if (deactivateOnEnd) {
        gameObject()->SetActive(true);
    }
    int restarted = 0;
    // The count limits items restarted, not items looked at. If item 0 is playing and 1 to 3 are
    // idle, a count of 2 restarts 1 and 2, or 0 and 1 when forced.
    for (std::size_t i = 0; i < items.size() && restarted < count; ++i) {
        UIPathAnimatedItem* item = items[i].Get();
        if (item != nullptr && (forceRestart || !item->IsPlaying())) {
            item->Restart();
            ++restarted;
        }
    }
    SharedUtility::Tools::SafeInvoke(OnStartListener);
    InvokeAll(onStartNav);
    isPlaying = true;
}

bool UIPathAnimator::IsAnyTweenPlaying() const {
    return std::any_of(items.begin(), items.end(),
                       [](const auto& r) { return r.Get() != nullptr && r.Get()->IsPlaying(); });
}

// Runs once per finishing item, so the any listener hears each completion and the all listener
// only one that leaves nothing playing.
void UIPathAnimator::OnCompleatedAny() {
    SharedUtility::Tools::SafeInvoke(OnCompletedAnyListener);
    if (!IsAnyTweenPlaying()) {
        SharedUtility::Tools::SafeInvoke(OnCompletedAllListener);
        isPlaying = false;
    }
}

void UIPathAnimator::Update() {
    // Lags behind isPlaying. If it is set before frame 1, UpdateAnimation starts in frame 2; if it
    // is cleared before frame 5, frame 5 still updates and frame 6 runs EndAnimation, once.
    if (lastFrameWasPlaying) {
        // Indexing with a fresh size check keeps the loop valid if a hook adds to the items.
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (UIPathAnimatedItem* item = items[i].Get()) {
                item->UpdateAnimation();
            }
        }
    } else if (beforeLastFrameWasPlaying) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (UIPathAnimatedItem* item = items[i].Get()) {
                item->EndAnimation();
            }
        }
        InvokeAll(onEndNav);
        if (deactivateOnEnd) {
            gameObject()->SetActive(false);
        }
    }
    // The older flag must be shifted first; in the reverse order both would be equal and the end
    // branch would not be reached.
    beforeLastFrameWasPlaying = lastFrameWasPlaying;
    lastFrameWasPlaying = isPlaying;
}

// Replaces the whole list and subscribes to nothing. Only Start adds the completion listener, so
// the list has to be filled before then.
void UIPathAnimator::GetFromChildren() {
    items.clear();
    for (UIPathAnimatedItem* item : gameObject()->GetComponentsInChildren<UIPathAnimatedItem>(false)) {
        item->animator = this;
        items.emplace_back(item);
    }
}

} // namespace Vorn::UI

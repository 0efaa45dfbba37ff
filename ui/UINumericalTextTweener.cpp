/*
 * Animates the number with one reusable tween that reads through Value and writes through
 * SetValue. A Tween call creates it if needed, gives it a new delay and new end points, and
 * restarts it. On completion the one-shot callback runs before the lasting onTweenCompleted event.
 */
#include "ui/UINumericalTextTweener.h"

#include "engine/tween/Tweens.h"
#include "foundation/tools/ToolsInvoke.h"

#include <cmath>

namespace Vorn::UI {

UINumericalTextTweener& UINumericalTextTweener::operator=(const UINumericalTextTweener& other) {
    UINumericalText::operator=(other);
    ease = other.ease;
    duration = other.duration;
    delay = other.delay;
    return *this;
}

void UINumericalTextTweener::Initialize() {
    if (ease == Engine::Ease::Unset) {
        return;
    }
    // Auto-kill is off so that the finished tween can be restarted, and auto-play is off so that
    // creating it does not start a count. The end value 0 is a placeholder that Tween replaces
    // before a run. Ease and duration are read only here, so changing them later does not affect
    // an existing tween.
    Tweener = Engine::Tweens::To(Engine::Func<float>([this] { return Value(); }),
                                 Engine::Action<float>([this](float value) {
                                     SetValue(value);
                                     OnValueUpdated();
                                 }),
                                 0.0f, duration)
                  .SetDelay(delay)
                  .SetEase(ease)
                  .SetAutoKill(false)
                  .SetId("num")
                  .SetAutoPlay(false)
                  // The tween dies with the label, so its callbacks never outlive it.
                  .SetTarget(this)
                  .OnComplete(Engine::Action<>([this] { OnTweenCompleted(); }));
}

void UINumericalTextTweener::SetValue(float value, bool rewind) {
    if (!IsInitialized()) {
        Initialize();
    }
    if (rewind) {
        Tweener.Rewind(true);
    }
    // Written after the rewind, so this value is the one that stays on the label.
    SetValue(value);
    OnValueUpdated();
}

void UINumericalTextTweener::Tween(float endValue, Engine::Action<> onComplete) {
    Tween(Value(), endValue, delay, std::move(onComplete));
}

void UINumericalTextTweener::Tween(float startValue, float endValue, Engine::Action<> onComplete) {
    Tween(startValue, endValue, delay, std::move(onComplete));
}

void UINumericalTextTweener::Tween(float startValue, float endValue, float startDelay,
                                   Engine::Action<> onComplete) {
    if (!IsInitialized()) {
        Initialize();
        if (!IsInitialized()) {
            SetValue(endValue, false);
            return;
        }
    }
    SetValue(startValue);
    Tweener.SetDelay(startDelay);
    Tweener.ChangeValues(startValue, endValue);
    if (std::fabs(endValue - startValue) <= 0.01f) {
        // Stops a run still in flight, which would otherwise overwrite the end value. A change
        // from 10 to 10.005 ends here, while 10 to 10.5 is animated.
        Tweener.Pause();
        SetValue(endValue);
        onCompleteCallback = std::move(onComplete);
        return;
    }
    Tweener.Restart(true);
    SharedUtility::Tools::SafeInvoke(onTweenStarted);
    // Replaces the callback of an interrupted run, which is dropped without being called.
    onCompleteCallback = std::move(onComplete);
}

void UINumericalTextTweener::OnValueUpdated() {
    UpdateText(Value());
}

void UINumericalTextTweener::OnTweenCompleted() {
    if (onCompleteCallback) {
        // The member is emptied before the call, so a callback that starts another Tween can store
        // a new callback without having it erased afterwards.
        const Engine::Action<> callback = std::move(onCompleteCallback);
        onCompleteCallback = {};
        SharedUtility::Tools::SafeInvoke(callback);
    }
    SharedUtility::Tools::SafeInvoke(onTweenCompleted);
}

const Engine::FieldTable& UINumericalTextTweener::DesignerFields() {
    static const auto table = Engine::FieldTable(&UINumericalText::DesignerFields())
                                  .Field("duration", &UINumericalTextTweener::duration)
                                  .Field("delay", &UINumericalTextTweener::delay);
    return table;
}

} // namespace Vorn::UI

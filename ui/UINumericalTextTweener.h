#pragma once
// A number label that counts from one value to another over a tween ("num"), kept paused between runs
// and made on first use. With the unset ease it shows each end value at once and never calls back.

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "ui/UINumericalText.h"

namespace Vorn::UI {

class UINumericalTextTweener : public UINumericalText {
    ENGINE_TYPE("Vorn.UI.UINumericalTextTweener")
public:
    Engine::Ease ease = Engine::Ease::InOutSine;
    float duration = 1.0f;
    float delay = 0.0f;
    /// When a run starts, and when one completes.
    Engine::Event<> onTweenStarted;
    Engine::Event<> onTweenCompleted;
    Engine::Tween Tweener;

    UINumericalTextTweener() = default;
    UINumericalTextTweener& operator=(const UINumericalTextTweener& other);

    bool IsInitialized() const { return Tweener.IsActive(); }
    void Initialize();
    using UINumericalText::SetValue;
    /// Shows the value, rewinding the animation first when asked.
    void SetValue(float value, bool rewind);

    virtual void Tween(float endValue, Engine::Action<> onComplete = {});
    virtual void Tween(float startValue, float endValue, Engine::Action<> onComplete);
    /// Counts from start to end after `startDelay`; a change of 0.01 or less shows the end at once and
    /// keeps the callback for the next completion.
    virtual void Tween(float startValue, float endValue, float startDelay, Engine::Action<> onComplete);
    /// Shows the current value again.
    virtual void OnValueUpdated();
    void OnTweenCompleted();

    static const Engine::FieldTable& DesignerFields();

private:
    Engine::Action<> onCompleteCallback;
};

} // namespace Vorn::UI

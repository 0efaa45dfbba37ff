/*
 * Keeps a label and two end-of-range callbacks in step with an engine slider. SetValue and Tween
 * only write to the slider; OnValueChanged, subscribed in Awake, does the formatting and raises
 * the callbacks. At most one value tween is kept, so both writers kill the old one first.
 */
#include "ui/UIExtendedSlider.h"

#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "foundation/tools/ToolsInvoke.h"
#include "ui/EnumExtensions.h"
#include "ui/localization/LocalizationOrder.h"

#include <cmath>

namespace Vorn::UI {

// The running tween, the callbacks and the slider subscription are not copied; they belong to the
// object that set them up.
UIExtendedSlider& UIExtendedSlider::operator=(const UIExtendedSlider& other) {
    Behaviour::operator=(other);
    slider = other.slider;
    display_value = other.display_value;
    tweenDuration = other.tweenDuration;
    tweenEase = other.tweenEase;
    formatedValue = other.formatedValue;
    mathOperation = other.mathOperation;
    return *this;
}

const Engine::FieldTable& UIExtendedSlider::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("slider", &UIExtendedSlider::slider)
                                  .Field("display_value", &UIExtendedSlider::display_value)
                                  .Field("tweenDuration", &UIExtendedSlider::tweenDuration)
                                  .Field("formatedValue", &UIExtendedSlider::formatedValue)
                                  .Field("mathOperation", &UIExtendedSlider::mathOperation);
    return table;
}

void UIExtendedSlider::Awake() {
    if (Engine::UI::Slider* target = slider.Get()) {
        target->onValueChanged().Add(Engine::Action<float>::Bind<&UIExtendedSlider::OnValueChanged>(this));
        // Called by hand so the label is right before the first change. A slider that starts at an
        // end raises the matching callback here already.
        OnValueChanged(target->value());
    }
}

void UIExtendedSlider::OnDestroy() {
    if (Engine::UI::Slider* target = slider.Get()) {
        target->onValueChanged().Remove(Engine::Action<float>::Bind<&UIExtendedSlider::OnValueChanged>(this));
    }
    // The tween's lambdas hold the slider and not this object, so without the kill it would go on
    // moving the slider.
    Tweener.Kill();
}

void UIExtendedSlider::OnValueChanged(float value) {
    const Engine::UI::Slider* target = slider.Get();
    if (target == nullptr) {
        return;
    }
    // Only the label gets the transformed number; the end tests below compare the raw value with
    // the slider's range.
    const float shown = EnumExtensions::Execute(mathOperation, value, target->minValue(), target->maxValue());
    if (LocalizedText* label = display_value.Get()) {
        label->SetTextValue(LocalizationOrder::FixOrder(formatedValue.UpdateValue(shown)));
    }
    // Tweened floats may end a rounding error away from the limit, so equality is approximate. The
    // two tests are independent: with equal limits both callbacks fire, the maximum first.
    if (Engine::Mathf::Approximately(value, target->maxValue())) {
        SharedUtility::Tools::SafeInvoke(onMaxValueReached);
    }
    if (Engine::Mathf::Approximately(value, target->minValue())) {
        SharedUtility::Tools::SafeInvoke(onMinValueReached);
    }
}

void UIExtendedSlider::SetValue(float value) {
    // A tween left running would overwrite the new value at its next update.
    Tweener.Kill();
    if (Engine::UI::Slider* target = slider.Get()) {
        target->SetValue(value);
    }
}

void UIExtendedSlider::Tween(float to) {
    Tweener.Kill();
    Engine::UI::Slider* target = slider.Get();
    if (target == nullptr) {
        return;
    }
    const float range = target->maxValue() - target->minValue();
    // The share of the range still to travel scales the time: on a range of 0 to 100, going from
    // 20 to 70 gives 0.5, so a tweenDuration of 2 takes 1 second. An empty range gives 0 instead
    // of dividing by zero.
    const float fraction = range != 0.0f ? std::fabs(to - target->value()) / range : 0.0f;
    const Engine::Ref<Engine::UI::Slider> ref = target;
    Tweener = Engine::Tweens::To(Engine::Func<float>([ref] { return ref ? ref->value() : 0.0f; }),
                                 Engine::Action<float>([ref](float v) {
                                     if (ref) {
                                         ref->SetValue(v);
                                     }
                                 }),
                                 to, tweenDuration * fraction)
                  .SetEase(tweenEase)
                  .SetTarget(target);
    Tweener.Restart();
}

} // namespace Vorn::UI

#pragma once
// An engine slider with a formatted value label, value tweening and callbacks at the ends of the
// range. The tween of the whole range takes tweenDuration; a part of it the same part of that time.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "ui/ControlTypes.h"
#include "ui/FormattedNumber.h"
#include "ui/localization/LocalizedText.h"

namespace Vorn::UI {

class UIExtendedSlider : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.UI.UIExtendedSlider")
public:
    Engine::Ref<Engine::UI::Slider> slider;
    /// Optional.
    Engine::Ref<LocalizedText> display_value;
    /// The running value tween, if any.
    Engine::Tween Tweener;
    float tweenDuration = 2.0f;
    Engine::Ease tweenEase = Engine::Ease::OutSine;
    FormattedNumber formatedValue;
    MathOperation mathOperation = MathOperation::None;
    Engine::Action<> onMinValueReached;
    Engine::Action<> onMaxValueReached;

    UIExtendedSlider() = default;
    UIExtendedSlider& operator=(const UIExtendedSlider& other);

    /// Kills the running tween and sets the value.
    void SetValue(float value);
    /// Kills the running tween and tweens the value to `to`.
    void Tween(float to);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnValueChanged(float value);
};

} // namespace Vorn::UI

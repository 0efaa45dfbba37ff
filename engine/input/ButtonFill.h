#pragma once
// A fill-while-held indicator: rises from 0 to 1 over fillDuration while its button is held, and drops
// back to 0 when it is let go. The filled event fires once each time it reaches 1.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/input/TouchButton.h"

namespace Engine {

class ButtonFill : public Behaviour {
    ENGINE_TYPE("Engine.ButtonFill")
public:
    ButtonFill() = default;
    ButtonFill& operator=(const ButtonFill& other);
    /// "button", "fillDuration" and "useUnscaledTime", for the screens that place the indicator.
    static const FieldTable& DesignerFields();

    TouchButton* button() const { return button_.Get(); }
    void SetButton(TouchButton* button) { button_ = button; }
    float fillDuration() const { return fillDuration_; }
    void SetFillDuration(float seconds) { fillDuration_ = seconds; }
    bool useUnscaledTime() const { return useUnscaledTime_; }
    void SetUseUnscaledTime(bool unscaled) { useUnscaledTime_ = unscaled; }

    /// 0..1.
    float fillAmount() const { return fillAmount_; }
    bool isFull() const { return fillAmount_ >= 1.0f; }
    Event<>& onFilled() { return onFilled_; }

protected:
    void Update() override;
    void OnDisable() override { fillAmount_ = 0.0f; }

private:
    Ref<TouchButton> button_;
    float fillDuration_ = 1.0f;
    bool useUnscaledTime_ = false;
    float fillAmount_ = 0.0f;
    Event<> onFilled_;
};

} // namespace Engine

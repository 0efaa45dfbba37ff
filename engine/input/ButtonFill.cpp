#include "engine/input/ButtonFill.h"

#include "engine/core/Time.h"
#include "engine/input/TouchButton.h"
#include "engine/math/Mathf.h"

namespace Engine {

ButtonFill& ButtonFill::operator=(const ButtonFill& other) {
    Behaviour::operator=(other);
    button_ = other.button_;
    fillDuration_ = other.fillDuration_;
    useUnscaledTime_ = other.useUnscaledTime_;
    return *this;
}

const FieldTable& ButtonFill::DesignerFields() {
    static const auto table = FieldTable()
                                  .Field("button", &ButtonFill::button_)
                                  .Field("fillDuration", &ButtonFill::fillDuration_)
                                  .Field("useUnscaledTime", &ButtonFill::useUnscaledTime_);
    return table;
}

void ButtonFill::Update() {
    if (!button_ || !button_->isHeld()) {
        fillAmount_ = 0.0f;
        return;
    }
    if (isFull()) {
        return;
    }
    const float dt = useUnscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    fillAmount_ = fillDuration_ > 0.0f ? Mathf::Min(1.0f, fillAmount_ + dt / fillDuration_) : 1.0f;
    if (isFull()) {
        onFilled_.Invoke();
    }
}

} // namespace Engine

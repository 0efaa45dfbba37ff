#include "engine/input/Joystick.h"

#include "engine/input/VirtualInput.h"

namespace Engine {

Joystick& Joystick::operator=(const Joystick& other) {
    Behaviour::operator=(other);
    horizontalName_ = other.horizontalName_;
    verticalName_ = other.verticalName_;
    movementRange_ = other.movementRange_;
    axesToUse_ = other.axesToUse_;
    floating_ = other.floating_;
    centre_ = other.centre_;
    handle_ = other.centre_;
    return *this;
}

const FieldTable& Joystick::DesignerFields() {
    static const auto table =
        FieldTable()
            .Property("horizontalAxisName", &Joystick::horizontalAxisName, &Joystick::SetHorizontalAxisName)
            .Property("verticalAxisName", &Joystick::verticalAxisName, &Joystick::SetVerticalAxisName)
            .Property("movementRange", &Joystick::movementRange, &Joystick::SetMovementRange)
            .Property("floating", &Joystick::floating, &Joystick::SetFloating);
    return table;
}

void Joystick::Register() {
    if (axesToUse_ != AxisOption::OnlyVertical) {
        horizontal_ = std::make_unique<VirtualAxis>(horizontalName_);
        VirtualInput::RegisterAxis(horizontal_.get());
    }
    if (axesToUse_ != AxisOption::OnlyHorizontal) {
        vertical_ = std::make_unique<VirtualAxis>(verticalName_);
        VirtualInput::RegisterAxis(vertical_.get());
    }
}

void Joystick::Unregister() {
    if (horizontal_) {
        VirtualInput::UnregisterAxis(horizontal_.get());
        horizontal_.reset();
    }
    if (vertical_) {
        VirtualInput::UnregisterAxis(vertical_.get());
        vertical_.reset();
    }
}

void Joystick::SetAxisNames(std::string horizontal, std::string vertical) {
    horizontalName_ = std::move(horizontal);
    verticalName_ = std::move(vertical);
    if (horizontal_ || vertical_) {
        Unregister();
        Register();
        Apply(value_);
    }
}

void Joystick::SetCentre(const Vector2& centre) {
    centre_ = centre;
    if (!pressed_) {
        handle_ = centre;
    }
}

void Joystick::OnEnable() {
    Register();
}

void Joystick::OnDisable() {
    OnPointerUp();
    Unregister();
}

void Joystick::Apply(const Vector2& value) {
    value_ = value;
    if (horizontal_) {
        horizontal_->Update(value.x);
    }
    if (vertical_) {
        vertical_->Update(value.y);
    }
}

void Joystick::OnPointerDown(const Vector2& position) {
    pressed_ = true;
    if (floating_) {
        centre_ = position;
    }
    OnDrag(position);
}

void Joystick::OnDrag(const Vector2& position) {
    if (!pressed_) {
        return;
    }
    Vector2 delta = position - centre_;
    if (axesToUse_ == AxisOption::OnlyHorizontal) {
        delta.y = 0.0f;
    } else if (axesToUse_ == AxisOption::OnlyVertical) {
        delta.x = 0.0f;
    }
    delta = Vector2::ClampMagnitude(delta, movementRange_);
    handle_ = centre_ + delta;
    Apply(movementRange_ > 0.0f ? delta / movementRange_ : Vector2::zero);
}

void Joystick::OnPointerUp() {
    pressed_ = false;
    handle_ = centre_;
    Apply(Vector2::zero);
}

} // namespace Engine

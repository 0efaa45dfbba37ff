#include "engine/input/TouchButton.h"

#include "engine/input/VirtualInput.h"

namespace Engine {

TouchButton& TouchButton::operator=(const TouchButton& other) {
    Behaviour::operator=(other);
    buttonName_ = other.buttonName_;
    toggle_ = other.toggle_;
    return *this; // the copy registers its own virtual button and has its own listeners
}

const FieldTable& TouchButton::DesignerFields() {
    static const auto table =
        FieldTable()
            .Property("buttonName", &TouchButton::buttonName, &TouchButton::SetButtonName)
            .Property("toggle", &TouchButton::toggle, &TouchButton::SetToggle);
    return table;
}

void TouchButton::Register() {
    button_ = std::make_unique<VirtualButton>(buttonName_);
    VirtualInput::RegisterButton(button_.get());
    registered_ = true;
}

void TouchButton::Unregister() {
    if (!registered_) {
        return;
    }
    const bool wasHeld = button_->GetButton();
    button_->Released();
    VirtualInput::UnregisterButton(button_.get());
    registered_ = false;
    if (wasHeld) {
        onReleased_.Invoke();
    }
}

void TouchButton::SetButtonName(std::string name) {
    buttonName_ = std::move(name);
    if (registered_) {
        Unregister();
        Register();
    }
}

void TouchButton::OnEnable() {
    Register();
}

void TouchButton::OnDisable() {
    Unregister();
}

bool TouchButton::Press() {
    if (!registered_ || button_->GetButton()) {
        return false;
    }
    button_->Pressed();
    onPressed_.Invoke();
    return true;
}

bool TouchButton::Release() {
    if (!registered_ || !button_->GetButton()) {
        return false;
    }
    button_->Released();
    onReleased_.Invoke();
    return true;
}

void TouchButton::OnPointerDown() {
    if (toggle_ && isHeld()) {
        Release();
    } else {
        Press();
    }
}

void TouchButton::OnPointerUp() {
    if (!toggle_) {
        Release();
    }
}

} // namespace Engine

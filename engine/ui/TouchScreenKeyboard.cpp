#include "engine/ui/TouchScreenKeyboard.h"

namespace Engine::UI {

namespace {
std::shared_ptr<TouchScreenKeyboard>& Current() {
    static std::shared_ptr<TouchScreenKeyboard> keyboard;
    return keyboard;
}
} // namespace

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(std::string text, KeyboardType type) {
    CloseAll();
    auto keyboard = std::make_shared<TouchScreenKeyboard>();
    keyboard->text_ = std::move(text);
    keyboard->type_ = type;
    Current() = keyboard;
    return keyboard;
}

bool TouchScreenKeyboard::visible() {
    return Current() != nullptr && Current()->active();
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::current() {
    return Current();
}

void TouchScreenKeyboard::CloseAll() {
    if (auto keyboard = Current()) {
        keyboard->LoseFocus();
    }
    Current().reset();
}

void TouchScreenKeyboard::SetActive(bool active) {
    if (!active) {
        LoseFocus();
    }
}

void TouchScreenKeyboard::TypeText(std::string_view typed) {
    if (status_ == Status::Visible) {
        text_ += typed;
    }
}

void TouchScreenKeyboard::Close(Status status) {
    if (status_ != Status::Visible) {
        return;
    }
    status_ = status;
    if (Current().get() == this) {
        Current().reset();
    }
}

} // namespace Engine::UI

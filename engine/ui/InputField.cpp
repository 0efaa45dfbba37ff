#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

namespace {

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

/// Byte length of the first `count` characters of UTF-8 text.
std::size_t PrefixBytes(std::string_view text, int count) {
    std::size_t i = 0;
    for (int n = 0; n < count && i < text.size(); ++n) {
        ++i;
        while (i < text.size() && IsContinuation(text[i])) {
            ++i;
        }
    }
    return i;
}

} // namespace

InputField& InputField::operator=(const InputField& other) {
    Selectable::operator=(other);
    text_ = other.text_;
    characterLimit_ = other.characterLimit_;
    readOnly_ = other.readOnly_;
    textComponent_ = other.textComponent_;
    placeholder_ = other.placeholder_;
    return *this;
}

std::string InputField::Limited(std::string_view text) const {
    if (characterLimit_ > 0) {
        text = text.substr(0, PrefixBytes(text, characterLimit_));
    }
    return std::string(text);
}

void InputField::Set(std::string_view text, bool sendCallback) {
    std::string next = Limited(text);
    if (next == text_) {
        UpdateLabel();
        return;
    }
    text_ = std::move(next);
    UpdateLabel();
    if (sendCallback) {
        onValueChanged_.Invoke(text_);
    }
}

void InputField::SetText(std::string_view text) {
    Set(text, true);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    Set(text, false);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    Set(text_, true);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    UpdateLabel();
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent_.Get()) {
        label->SetText(text_);
    }
    if (Graphic* shown = placeholder_.Get()) {
        shown->SetEnabled(text_.empty());
    }
}

void InputField::ActivateInputField() {
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    focused_ = true;
    originalText_ = text_;
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

void InputField::ProcessTyped(std::string_view typed) {
    if (!focused_ || readOnly_) {
        return;
    }
    std::string next = text_;
    for (const char c : typed) {
        if (c == '\b') {
            std::size_t end = next.size();
            while (end > 0 && IsContinuation(next[end - 1])) {
                --end;
            }
            next.resize(end > 0 ? end - 1 : 0);
        } else if (c != '\n' && c != '\r') {
            next.push_back(c);
        }
    }
    SetText(next);
}

void InputField::Backspace() {
    ProcessTyped("\b");
}

void InputField::Update() {
    if (!focused_) {
        return;
    }
    if (Input::GetKeyDown(KeyCode::Backspace)) {
        Backspace();
    }
    if (Input::GetKeyDown(KeyCode::Return)) {
        onSubmit_.Invoke(text_);
        DeactivateInputField();
    } else if (Input::GetKeyDown(KeyCode::Escape)) {
        SetText(originalText_);
        DeactivateInputField();
    }
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) {
        ActivateInputField();
    }
}

void InputField::OnSubmit(BaseEventData& /*eventData*/) {
    if (!focused_) {
        ActivateInputField();
    }
}

void InputField::OnDeselect(BaseEventData& eventData) {
    Selectable::OnDeselect(eventData);
    DeactivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

} // namespace Engine::UI

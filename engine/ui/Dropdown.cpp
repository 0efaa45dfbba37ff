#include "engine/ui/Dropdown.h"

#include "engine/ui/PointerEventData.h"

#include <algorithm>

namespace Engine::UI {

Dropdown& Dropdown::operator=(const Dropdown& other) {
    Selectable::operator=(other);
    options_ = other.options_;
    value_ = other.value_;
    caption_ = other.caption_;
    list_ = other.list_;
    return *this;
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& text : texts) {
        options_.push_back({text, nullptr});
    }
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* text) {
    caption_ = text;
    RefreshShownValue();
}

void Dropdown::SetListObject(GameObject* list) {
    list_ = list;
    if (list != nullptr) {
        list->SetActive(expanded_);
    }
}

void Dropdown::Set(int value, bool sendCallback) {
    const int last = std::max(0, static_cast<int>(options_.size()) - 1);
    const int next = std::clamp(value, 0, last);
    if (next == value_) {
        return;
    }
    value_ = next;
    RefreshShownValue();
    if (sendCallback) {
        onValueChanged_.Invoke(value_);
    }
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = caption_.Get()) {
        caption->SetText(value_ < static_cast<int>(options_.size())
                             ? options_[static_cast<std::size_t>(value_)].text
                             : std::string());
    }
}

void Dropdown::Show() {
    if (expanded_ || !isActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    expanded_ = true;
    if (GameObject* list = list_.Get()) {
        list->SetActive(true);
    }
}

void Dropdown::Hide() {
    if (!expanded_) {
        return;
    }
    expanded_ = false;
    if (GameObject* list = list_.Get()) {
        list->SetActive(false);
    }
}

void Dropdown::ChooseOption(int index) {
    if (!expanded_) {
        return;
    }
    SetValue(index);
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) {
        expanded_ ? Hide() : Show();
    }
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

} // namespace Engine::UI

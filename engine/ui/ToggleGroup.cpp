#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Engine::UI {

ToggleGroup& ToggleGroup::operator=(const ToggleGroup& other) {
    Behaviour::operator=(other);
    allowSwitchOff_ = other.allowSwitchOff_;
    return *this;
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> result;
    for (const auto& toggle : toggles_) {
        if (toggle) {
            result.push_back(toggle.Get());
        }
    }
    return result;
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> result;
    for (Toggle* toggle : toggles()) {
        if (toggle->isOn()) {
            result.push_back(toggle);
        }
    }
    return result;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* toggle : toggles()) {
        if (toggle->isOn()) {
            return toggle;
        }
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = allowSwitchOff_;
    allowSwitchOff_ = true;
    for (Toggle* toggle : toggles()) {
        toggle->Set(false, sendCallback);
    }
    allowSwitchOff_ = allowed;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    for (Toggle* other : toggles()) {
        if (other != &toggle) {
            other->Set(false, sendCallback);
        }
    }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) {
        toggles_.emplace_back(&toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    toggles_.erase(
        std::remove_if(toggles_.begin(), toggles_.end(),
                       [&toggle](const Ref<Toggle>& member) { return member == &toggle || !member; }),
        toggles_.end());
}

void ToggleGroup::EnsureValidState() {
    const auto members = toggles();
    if (!allowSwitchOff_ && !AnyTogglesOn() && !members.empty()) {
        members.front()->SetIsOn(true);
        NotifyToggleOn(*members.front());
    }
    const auto active = ActiveToggles();
    if (active.size() > 1) {
        Toggle* first = GetFirstActiveToggle();
        for (Toggle* toggle : active) {
            if (toggle != first) {
                toggle->SetIsOn(false);
            }
        }
    }
}

} // namespace Engine::UI

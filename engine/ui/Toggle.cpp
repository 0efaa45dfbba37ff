#include "engine/ui/Toggle.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine::UI {

Toggle& Toggle::operator=(const Toggle& other) {
    Selectable::operator=(other);
    isOn_ = other.isOn_;
    group_ = other.group_;
    graphic_ = other.graphic_;
    return *this;
}

ToggleGroup* Toggle::group() const {
    return group_.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    JoinGroup(group, true);
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowState();
}

void Toggle::JoinGroup(ToggleGroup* group, bool remember) {
    if (ToggleGroup* old = group_.Get()) {
        old->UnregisterToggle(*this);
    }
    if (remember) {
        group_ = group;
    }
    if (group != nullptr && isActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (isOn_) {
            group->NotifyToggleOn(*this);
        }
    }
}

void Toggle::OnEnable() {
    JoinGroup(group_.Get(), false);
    ShowState();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* group = group_.Get()) {
        group->UnregisterToggle(*this);
    }
}

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) {
        return;
    }
    isOn_ = value;
    ToggleGroup* group = group_.Get();
    if (group != nullptr && group->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The last toggle on stays on unless the group allows none.
        if (isOn_ || (!group->AnyTogglesOn() && !group->allowSwitchOff())) {
            isOn_ = true;
            group->NotifyToggleOn(*this, sendCallback);
        }
    }
    ShowState();
    if (sendCallback) {
        onValueChanged_.Invoke(isOn_);
    }
}

void Toggle::ShowState() {
    if (Graphic* shown = graphic_.Get()) {
        shown->SetEnabled(isOn_);
    }
}

void Toggle::InternalToggle() {
    if (isActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) {
        InternalToggle();
    }
}

void Toggle::OnSubmit(BaseEventData& /*eventData*/) {
    InternalToggle();
}

} // namespace Engine::UI

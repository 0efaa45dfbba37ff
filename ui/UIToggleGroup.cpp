/*
 * Turns a request for one toggle into changes across the group. SetState calls ApplyState on the
 * toggles concerned, raises onItemStateChanged for those that report a change, and ends with
 * onGroupValueChanged.
 */
#include "ui/UIToggleGroup.h"

#include "engine/core/Time.h"
#include "foundation/tools/ToolsInvoke.h"

#include <algorithm>

namespace Vorn::UI {

const Engine::FieldTable& UIToggleGroup::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("allowSwitchOff", &UIToggleGroup::allowSwitchOff)
            .Field("allowMultipleActiveElements", &UIToggleGroup::allowMultipleActiveElements);
    return table;
}

// Leaves out the toggle itself and empty references, so false means that it is the last one on.
bool UIToggleGroup::AnotherOn(const UIToggle* toggle) const {
    return std::any_of(groupItems.begin(), groupItems.end(), [toggle](const auto& r) {
        return r.Get() != nullptr && r.Get() != toggle && r->IsOn();
    });
}

void UIToggleGroup::SetState(UIToggle* toggle, ToggleState newState) {
    if (toggle == nullptr || toggle->State() == newState || !Contains(toggle)) {
        return;
    }
    // Real time: the click guard compares it with real time, also while the game clock is slowed or stopped.
    LastSwitchTime = Engine::Time::realtimeSinceStartup();
    // Tested before the last event, because a listener called in between may have destroyed the
    // group.
    const Engine::Ref<UIToggleGroup> self = this;
    if (newState == ToggleState::On) {
        // With A on and B requested, the listeners hear (A, Off), then (B, On), then one
        // onGroupValueChanged. UIToggleGroupPointer builds on this order: it rewinds for A before
        // it restarts for B.
        if (!allowMultipleActiveElements) {
            // A copy: a listener may change the group.
            const std::vector<Engine::Ref<UIToggle>> items = groupItems;
            for (const auto& ref : items) {
                UIToggle* other = ref.Get();
                if (other != nullptr && other != toggle && other->ApplyState(ToggleState::Off, false)) {
                    SharedUtility::Tools::SafeInvoke(onItemStateChanged, other, ToggleState::Off);
                }
            }
        }
        if (toggle->ApplyState(ToggleState::On, false)) {
            SharedUtility::Tools::SafeInvoke(onItemStateChanged, toggle, ToggleState::On);
        }
    } else if ((allowSwitchOff || AnotherOn(toggle)) && toggle->ApplyState(newState, false)) {
        SharedUtility::Tools::SafeInvoke(onItemStateChanged, toggle, newState);
    }
    if (self) {
        SharedUtility::Tools::SafeInvoke(onGroupValueChanged);
    }
}

} // namespace Vorn::UI

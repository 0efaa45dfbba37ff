/*
 * Joins a trigger to the events its flags name and runs the subclass's Invoke when they are
 * raised. Awake finds the button, toggle or element through lookups that keep what they find in
 * the designer fields, and adds one handler to their events. Start, OnEnable and OnDisable need no
 * component and call Invoke directly. OnDestroy reads the same fields to take the handler off
 * again.
 */
#include "ui/ActionTriggerBase.h"

#include "engine/core/GameObject.h"
#include "ui/ElementTypes.h"
#include "ui/UIButtonBase.h"
#include "ui/UIElementBase.h"
#include "ui/UIToggle.h"

#include <utility>

namespace Vorn::UI {

// The values are bits that add up: OnShow with OnClicked is stored as 2 + 8 = 10. Names and
// numbers must stay in step with the enum in the header.
const Engine::EnumTable& DescribeEnum(ActionTriggerBase::Trigger) {
    static const Engine::EnumTable table{{{"None", 0},
                                          {"OnShow", 2},
                                          {"OnHide", 4},
                                          {"OnClicked", 8},
                                          {"OnSelected", 16},
                                          {"OnDeselected", 32},
                                          {"OnInteractable", 64},
                                          {"OnUninteractable", 128},
                                          {"OnAwake", 256},
                                          {"OnStart", 512},
                                          {"OnEnable", 1024},
                                          {"OnDisable", 2048}},
                                         true};
    return table;
}

// A new designer field has to be added here as well as to DesignerFields. Subscriptions are not
// copied; Awake makes them for each instance.
ActionTriggerBase& ActionTriggerBase::operator=(const ActionTriggerBase& other) {
    Behaviour::operator=(other);
    trigger = other.trigger;
    button = other.button;
    toggle = other.toggle;
    element = other.element;
    return *this;
}

const Engine::FieldTable& ActionTriggerBase::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("trigger", &ActionTriggerBase::trigger)
                                  .Field("button", &ActionTriggerBase::button)
                                  .Field("toggle", &ActionTriggerBase::toggle)
                                  .Field("element", &ActionTriggerBase::element);
    return table;
}

// The found component is kept in the field, where OnDestroy looks for it. A failed search leaves
// the field empty, so the next call searches again.
UIButtonBase* ActionTriggerBase::Button() {
    if (!button) {
        button = GetComponent<UIButtonBase>();
    }
    return button.Get();
}

UIToggle* ActionTriggerBase::Toggle() {
    if (!toggle) {
        toggle = GetComponent<UIToggle>();
    }
    return toggle.Get();
}

UIElementBase* ActionTriggerBase::Element() {
    if (!element) {
        element = GetComponentInParent<UIElementBase>(true);
    }
    return element.Get();
}

// With trigger 10, OnClicked gives 10 & 8 = 8, so true, and OnHide gives 10 & 4 = 0, so false.
// Asking for None is false for any trigger.
bool ActionTriggerBase::Has(Trigger flag) const {
    return HasFlag(trigger, flag);
}

void ActionTriggerBase::Awake() {
    const auto handler = Engine::Action<>::Bind<&ActionTriggerBase::Run>(this);
    if (Has(Trigger::OnClicked)) {
        if (UIButtonBase* target = Button()) {
            target->onClickEvent.Add(handler);
        }
    }
    if (Has(Trigger::OnSelected) || Has(Trigger::OnDeselected)) {
        if (UIToggle* target = Toggle()) {
            if (Has(Trigger::OnSelected)) {
                target->onSelectedEvent.Add(handler);
            }
            if (Has(Trigger::OnDeselected)) {
                target->onDeselectEvent.Add(handler);
            }
        }
    }
    // Pointers to members let one loop serve both events. Button and toggle are both joined, so on
    // an object with both, a change of either runs the action.
    for (const auto& [flag, event] : {std::pair{Trigger::OnInteractable, &Clickable::onInteractable},
                                      std::pair{Trigger::OnUninteractable, &Clickable::onUninteractable}}) {
        if (!Has(flag)) {
            continue;
        }
        if (Clickable* target = Button()) {
            (target->*event).Add(handler);
        }
        if (Clickable* target = Toggle()) {
            (target->*event).Add(handler);
        }
    }
    if (Has(Trigger::OnShow)) {
        if (UIElementBase* target = Element()) {
            target->onShowEvents.Add(handler);
            // An element already visible has had its show event before this handler joined, so the
            // action runs now to make up for it.
            if (target->IsVisible()) {
                Invoke();
            }
        }
    }
    if (Has(Trigger::OnHide)) {
        if (UIElementBase* target = Element()) {
            target->onHideEvents.Add(handler);
        }
    }
    // Comes after the subscriptions, so the action runs with the handlers already joined. With
    // OnShow set as well and the element visible, Invoke runs twice in this Awake.
    if (Has(Trigger::OnAwake)) {
        Invoke();
    }
}

void ActionTriggerBase::Start() {
    if (Has(Trigger::OnStart)) {
        Invoke();
    }
}

void ActionTriggerBase::OnEnable() {
    if (Has(Trigger::OnEnable)) {
        Invoke();
    }
}

void ActionTriggerBase::OnDisable() {
    if (Has(Trigger::OnDisable)) {
        Invoke();
    }
}

void ActionTriggerBase::OnDestroy() {
    // Removing a listener that never joined does nothing.
    const auto handler = Engine::Action<>::Bind<&ActionTriggerBase::Run>(this);
    // Reads the fields rather than calling Button(), so nothing is searched for during
    // destruction. The handler is removed whatever the flags say now, as they may have changed
    // since Awake, and it is bound to this object, which is about to go.
    if (UIButtonBase* target = button.Get()) {
        target->onClickEvent.Remove(handler);
        target->onInteractable.Remove(handler);
        target->onUninteractable.Remove(handler);
    }
    if (UIToggle* target = toggle.Get()) {
        target->onSelectedEvent.Remove(handler);
        target->onDeselectEvent.Remove(handler);
        target->onInteractable.Remove(handler);
        target->onUninteractable.Remove(handler);
    }
    if (UIElementBase* target = element.Get()) {
        target->onShowEvents.Remove(handler);
        target->onHideEvents.Remove(handler);
    }
}

} // namespace Vorn::UI

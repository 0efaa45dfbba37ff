/*
 * Passes a parent element's transitions on as two events. Awake enters the object in the parent's
 * childElements and OnDestroy takes it out; in between the parent makes the four calls, and the
 * wait flags pick which call of each pair raises the event.
 */
#include "ui/UIElementChild.h"

#include "engine/core/GameObject.h"
#include "foundation/tools/ToolsInvoke.h"
#include "ui/UIElementBase.h"

#include <algorithm>

namespace Vorn::UI {

UIElementChild& UIElementChild::operator=(const UIElementChild& other) {
    Behaviour::operator=(other);
    eventsWaitForAnimations = other.eventsWaitForAnimations;
    onShowEvents = other.onShowEvents;
    onHideEvents = other.onHideEvents;
    // The parent link is copied but the registration is not: Awake of the assigned object does
    // that, and it keeps a link that is already set.
    parentElement = other.parentElement;
    return *this;
}

const Engine::FieldTable& UIElementChild::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("eventsWaitForAnimations", &UIElementChild::eventsWaitForAnimations)
                                  .Field("parentElement", &UIElementChild::parentElement);
    return table;
}

void UIElementChild::Awake() {
    if (!parentElement) {
        parentElement = GetComponentInParent<UIElementBase>(true);
    }
    if (UIElementBase* parent = parentElement.Get()) {
        auto& children = parent->childElements;
        // A second entry would make the parent call this child twice and raise its events twice
        // per transition.
        if (std::none_of(children.begin(), children.end(),
                         [this](const auto& c) { return c.Get() == this; })) {
            children.emplace_back(this);
        }
    }
}

void UIElementChild::OnDestroy() {
    if (UIElementBase* parent = parentElement.Get()) {
        std::erase_if(parent->childElements, [this](const auto& c) { return c.Get() == this; });
    }
}

void UIElementChild::OnShow() {
    // OnVisible tests the same flag the other way round, so one show raises the event once.
    if (!HasFlag(eventsWaitForAnimations, WaitForAnimations::OnShow)) {
        SharedUtility::Tools::SafeInvoke(onShowEvents);
    }
}

void UIElementChild::OnVisible() {
    if (HasFlag(eventsWaitForAnimations, WaitForAnimations::OnShow)) {
        SharedUtility::Tools::SafeInvoke(onShowEvents);
    }
}

void UIElementChild::OnHide() {
    // With the default flags, OnHide stays silent and OnInVisible raises the event, while show
    // events come at once from OnShow.
    if (!HasFlag(eventsWaitForAnimations, WaitForAnimations::OnHide)) {
        SharedUtility::Tools::SafeInvoke(onHideEvents);
    }
}

void UIElementChild::OnInVisible() {
    if (HasFlag(eventsWaitForAnimations, WaitForAnimations::OnHide)) {
        SharedUtility::Tools::SafeInvoke(onHideEvents);
    }
}

} // namespace Vorn::UI

/*
 * Turns a recognised gesture into the reactions set up on one screen. Awake caches the element on
 * the same object and enters the listener in the manager's shared list, and OnDestroy takes it out
 * again. In between, the manager calls OnGestureEvent, which first checks that the screen may
 * react and then tests its two lists of entries against the gesture's type.
 */
#include "ui/UIGestureListener.h"

#include "engine/core/GameObject.h"
#include "foundation/tools/ToolsInvoke.h"
#include "ui/UIElement.h"
#include "ui/UIGestureManager.h"

namespace Vorn::UI {

namespace {
// True when `when` holds all bits of `type`: masking with the inverse of `when` leaves the bits it
// lacks. With `when` 0110, type 0010 leaves 0 and matches, while type 1000 leaves 1000 and does
// not. A type with no bits set matches whatever `when` is.
bool Matches(GestureType when, GestureType type) {
    return (static_cast<std::int32_t>(type) & ~static_cast<std::int32_t>(when)) == 0;
}
} // namespace

const Engine::FieldTable& NavigationGesture::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("when", &NavigationGesture::when)
                                  .Field("navigationEvent", &NavigationGesture::navigationEvent);
    return table;
}

const Engine::FieldTable& EventGesture::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("when", &EventGesture::when);
    return table;
}

const Engine::FieldTable& UIGestureListener::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("navigation", &UIGestureListener::navigation)
            .Field("eventGestures", &UIGestureListener::eventGestures)
            .Field("triggerOnlyWhenObjectIsActive", &UIGestureListener::triggerOnlyWhenObjectIsActive);
    return table;
}

void UIGestureListener::Awake() {
    uiElement = GetComponent<UIElement>();
    if (UIGestureManager::Inst() != nullptr) {
        UIGestureManager::RegisterListener(this);
    }
}

void UIGestureListener::OnDestroy() {
    if (UIGestureManager::Inst() != nullptr) {
        UIGestureManager::UnregisterListener(this);
    }
}

void UIGestureListener::OnGestureEvent(const GestureEvent& gesture) {
    if (triggerOnlyWhenObjectIsActive) {
        // Without an element, the active state of the object alone decides.
        const UIElement* element = uiElement.Get();
        if (!gameObject()->activeInHierarchy() ||
            (element != nullptr && element->State() != ElementState::Visiable)) {
            return;
        }
    }
    // Copies: a navigation may hide or destroy this screen.
    std::vector<NavigationGesture> entries = navigation;
    for (auto& entry : entries) {
        if (Matches(entry.when, gesture.type)) {
            entry.navigationEvent.Invoke();
        }
    }
    // Copied so that a handler which edits eventGestures does not disturb the loop.
    const std::vector<EventGesture> events = eventGestures;
    for (const auto& entry : events) {
        if (Matches(entry.when, gesture.type)) {
            SharedUtility::Tools::SafeInvoke(entry.designerEvent);
        }
    }
}

} // namespace Vorn::UI

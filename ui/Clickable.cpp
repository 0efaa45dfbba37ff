/*
 * Sends pointer clicks and submits through one guard, TryPress, before the subclass's Press runs,
 * and raises an event when the interactable state changes.
 */
#include "ui/Clickable.h"

#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/tools/ToolsInvoke.h"

namespace Vorn::UI {

Clickable& Clickable::operator=(const Clickable& other) {
    Behaviour::operator=(other);
    m_Interactable = other.m_Interactable;
    intervalBetweenClicks = other.intervalBetweenClicks;
    return *this;
}

const Engine::FieldTable& Clickable::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("m_Interactable", &Clickable::m_Interactable)
                                  .Field("intervalBetweenClicks", &Clickable::intervalBetweenClicks);
    return table;
}

void Clickable::SetInteractable(bool value) {
    if (value == m_Interactable) {
        return;
    }
    m_Interactable = value;
    // Raised after the value is stored, so a listener that asks Interactable() gets the new state.
    SharedUtility::Tools::SafeInvoke(value ? onInteractable : onUninteractable);
}

void Clickable::OnPointerClick(Engine::UI::PointerEventData& eventData) {
    if (eventData.button != Engine::UI::PointerEventData::InputButton::Left) {
        return;
    }
    TryPress();
}

void Clickable::OnSubmit(Engine::UI::BaseEventData& /*eventData*/) {
    TryPress();
}

void Clickable::TryPress() {
    if (!m_Interactable) {
        return;
    }
    const float now = Engine::Time::realtimeSinceStartup();
    // With an interval of 0.5 and the last click at 10.0, a click at 10.25 is refused (10.0 >
    // 9.75) and one at 10.5 passes.
    if (LastClickTime() > now - intervalBetweenClicks) {
        return;
    }
    SetLastClickTime(now);
    Press();
}

} // namespace Vorn::UI

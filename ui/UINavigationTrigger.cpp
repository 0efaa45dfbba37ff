/*
 * Runs stored navigation records, either the whole list through the base class or a single one
 * picked by index.
 */
#include "ui/UINavigationTrigger.h"

#include "engine/core/Log.h"
#include "ui/UICanvas.h"

namespace Vorn::UI {

UINavigationTrigger& UINavigationTrigger::operator=(const UINavigationTrigger& other) {
    ActionTriggerBase::operator=(other);
    events = other.events;
    return *this;
}

const Engine::FieldTable& UINavigationTrigger::DesignerFields() {
    static const auto table = Engine::FieldTable(&ActionTriggerBase::DesignerFields())
                                  .Field("events", &UINavigationTrigger::events);
    return table;
}

void UINavigationTrigger::Invoke() {
    InvokeAll(events);
}

void UINavigationTrigger::Invoke(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < events.size()) {
        // Copied before it runs, so the record stays valid if the navigation destroys this trigger
        // or changes the list.
        NavigatioEvent event = events[static_cast<std::size_t>(index)];
        event.Invoke();
        return;
    }
    if (UICanvas::DebugMode) {
        Engine::Debug::Log("Navigation Event not found Idex : " + std::to_string(index));
    }
}

} // namespace Vorn::UI

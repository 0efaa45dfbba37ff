#pragma once
// Runs a list of navigation records: all of them in order, or one by index.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "ui/NavigatioEvent.h"

#include <vector>

namespace Vorn::UI {

class UINavigationTrigger : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.UI.UINavigationTrigger")
public:
    std::vector<NavigatioEvent> events;

    UINavigationTrigger() = default;

    /// Every event in list order.
    void Invoke();
    /// The event at `index`; outside the list nothing runs (logged in debug mode).
    void Invoke(int index);

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::UI

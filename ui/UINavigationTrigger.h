#pragma once
// Runs a list of navigation records at the moments its trigger flags name: all of them in order, or one
// by index.

#include "engine/core/FieldTable.h"
#include "ui/ActionTriggerBase.h"
#include "ui/NavigatioEvent.h"

#include <vector>

namespace Vorn::UI {

class UINavigationTrigger : public ActionTriggerBase {
    ENGINE_TYPE("Vorn.UI.UINavigationTrigger")
public:
    std::vector<NavigatioEvent> events;

    UINavigationTrigger() = default;
    UINavigationTrigger& operator=(const UINavigationTrigger& other);

    /// Every event in list order.
    void Invoke() override;
    /// The event at `index`; outside the list nothing runs (logged in debug mode).
    void Invoke(int index);

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::UI

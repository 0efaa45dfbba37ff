#pragma once
// A control that raises onClick when clicked (left pointer), submitted, or pressed from code, while it
// is active and interactable.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ENGINE_TYPE("Engine.UI.Button")
public:
    Button() = default;
    /// Copies carry no listeners.
    Button& operator=(const Button& other) {
        Selectable::operator=(other);
        return *this;
    }

    /// Remove every listener with onClick().Clear().
    Event<>& onClick() { return onClick_; }
    /// Raises onClick when active and interactable; returns whether it did.
    bool Press();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    Event<> onClick_;
};

} // namespace Engine::UI

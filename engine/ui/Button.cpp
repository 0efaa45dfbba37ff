#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

bool Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        return false;
    }
    onClick_.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) {
        Press();
    }
}

void Button::OnSubmit(BaseEventData& /*eventData*/) {
    Press();
}

} // namespace Engine::UI

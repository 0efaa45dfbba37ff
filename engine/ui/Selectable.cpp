#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

Selectable& Selectable::operator=(const Selectable& other) {
    Behaviour::operator=(other);
    interactable_ = other.interactable_;
    targetGraphic_ = other.targetGraphic_;
    return *this;
}

void Selectable::Awake() {
    RectTransform::Ensure(*gameObject());
    if (!targetGraphic_) {
        targetGraphic_ = GetComponent<Graphic>();
    }
}

void Selectable::OnDisable() {
    pointerInside_ = false;
    pointerDown_ = false;
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(*gameObject());
}

RectTransform* Selectable::rectTransform() const {
    return GetComponent<RectTransform>();
}

void Selectable::Select() {
    if (auto* system = EventSystem::current()) {
        system->SetSelectedGameObject(gameObject());
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) {
        return;
    }
    if (IsInteractable() && eventData.eventSystem != nullptr) {
        eventData.eventSystem->SetSelectedGameObject(gameObject());
    }
    pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) {
        pointerDown_ = false;
    }
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
    pointerInside_ = true;
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
    pointerInside_ = false;
}

void Selectable::OnSelect(BaseEventData& /*eventData*/) {
    selected_ = true;
}

void Selectable::OnDeselect(BaseEventData& /*eventData*/) {
    selected_ = false;
}

} // namespace Engine::UI

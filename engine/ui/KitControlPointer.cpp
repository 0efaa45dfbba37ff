#include "engine/ui/KitControlPointer.h"

#include "engine/core/GameObject.h"
#include "engine/input/ButtonFill.h"
#include "engine/input/Joystick.h"
#include "engine/input/TouchButton.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {

KitControlPointer& KitControlPointer::operator=(const KitControlPointer& other) {
    Behaviour::operator=(other);
    return *this;
}

Joystick* KitControlPointer::Stick() const {
    return gameObject()->GetComponent<Joystick>();
}

TouchButton* KitControlPointer::Button() const {
    if (auto* button = gameObject()->GetComponent<TouchButton>()) {
        return button;
    }
    const auto* fill = gameObject()->GetComponent<ButtonFill>();
    return fill != nullptr ? fill->button() : nullptr;
}

void KitControlPointer::OnPointerDown(PointerEventData& eventData) {
    if (pointerId_.has_value()) {
        return;
    }
    pointerId_ = eventData.pointerId;
    if (Joystick* stick = Stick()) {
        if (!stick->floating()) {
            if (const auto* rect = gameObject()->GetComponent<RectTransform>()) {
                const auto corners = rect->GetWorldCorners();
                const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
                stick->SetCentre(
                    RectTransformUtility::WorldToScreenPoint(eventData.pressEventCamera(), centre));
            }
        }
        stick->OnPointerDown(eventData.position);
    } else if (TouchButton* button = Button()) {
        button->OnPointerDown();
    }
}

void KitControlPointer::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void KitControlPointer::OnDrag(PointerEventData& eventData) {
    if (pointerId_ != eventData.pointerId) {
        return;
    }
    if (Joystick* stick = Stick()) {
        stick->OnDrag(eventData.position);
    }
}

void KitControlPointer::OnPointerUp(PointerEventData& eventData) {
    if (pointerId_ != eventData.pointerId) {
        return;
    }
    Lift();
}

void KitControlPointer::OnDisable() {
    if (pointerId_.has_value()) {
        Lift();
    }
}

void KitControlPointer::Lift() {
    pointerId_.reset();
    if (Joystick* stick = Stick()) {
        stick->OnPointerUp();
    } else if (TouchButton* button = Button()) {
        button->OnPointerUp();
    }
}

} // namespace Engine::UI

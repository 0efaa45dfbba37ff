#pragma once
// Hands the event system's pointer to the on-screen kit control on its object: the control's graphic
// gives the rectangle a touch must land on, this passes that touch's down, drag and up to the stick
// (in screen pixels) or the button (a fill-while-held indicator's button when the object has no button of
// its own). The kit itself knows nothing of canvases.
//
// One pointer at a time drives the control: a second finger on it is ignored until the first lifts. A
// fixed stick rests at its rectangle's centre on screen, taken at each press, so it follows the layout.
// Dragging starts at once (no drag threshold), so the stick moves with the first movement.

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

#include <optional>

namespace Engine {
class Joystick;
class TouchButton;
} // namespace Engine

namespace Engine::UI {

class KitControlPointer : public Behaviour,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IInitializePotentialDragHandler,
                          public IDragHandler {
    ENGINE_TYPE("Engine.UI.KitControlPointer")
public:
    KitControlPointer() = default;
    KitControlPointer& operator=(const KitControlPointer& other);

    /// Whether a pointer is driving the control now.
    bool isPressed() const { return pointerId_.has_value(); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    /// A disabled forwarder lets go, so the control is not left held by a finger nobody tracks.
    void OnDisable() override;

private:
    Joystick* Stick() const;
    TouchButton* Button() const;
    void Lift();

    std::optional<int> pointerId_;
};

} // namespace Engine::UI

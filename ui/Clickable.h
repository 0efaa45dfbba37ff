#pragma once
// A control pressed by a click of the primary pointer button or by a submit, through a guard: it must
// be interactable, and at least intervalBetweenClicks of real time must have passed since the last
// accepted click. Real time, so that pauses and a slowed game clock do not change the guard.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/ui/EventHandlers.h"

#include <limits>

namespace Vorn::UI {

class Clickable : public Engine::Behaviour,
                  public Engine::UI::IPointerClickHandler,
                  public Engine::UI::ISubmitHandler {
public:
    /// Raised when Interactable becomes true (false).
    Engine::Event<> onInteractable;
    Engine::Event<> onUninteractable;
    bool m_Interactable = true;
    float intervalBetweenClicks = 0.0f;
    /// The lowest float: the first click always passes.
    float m_LastClickTime = std::numeric_limits<float>::lowest();

    bool Interactable() const { return m_Interactable; }
    /// A different value is stored and raises onInteractable or onUninteractable; the same does nothing.
    void SetInteractable(bool value);

    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
    void OnSubmit(Engine::UI::BaseEventData& eventData) override;
    /// Real time since start of the last accepted click.
    virtual float LastClickTime() const { return m_LastClickTime; }
    virtual void SetLastClickTime(float value) { m_LastClickTime = value; }
    virtual void Press() = 0;

    static const Engine::FieldTable& DesignerFields();

protected:
    Clickable() = default;
    /// Settings only: listeners belong to the instance they subscribed to.
    Clickable& operator=(const Clickable& other);

private:
    void TryPress();
};

} // namespace Vorn::UI

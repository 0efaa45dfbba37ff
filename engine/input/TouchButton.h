#pragma once
// The kit's on-screen button: drives the virtual button of its name while enabled.
//
// Pointer down presses it and pointer up releases it; in toggle mode each pointer down switches it
// (press when up, release when held) and pointer up does nothing. Press and Release are the operations
// behind both, callable from code; Release is virtual so that a button can refuse to let go (it returns
// false then). The pressed and released events follow every change. The virtual button is registered in
// OnEnable and removed in OnDisable (a held button is let go then, without asking Release).

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/input/VirtualButton.h"

#include <memory>
#include <string>

namespace Engine {

class TouchButton : public Behaviour {
    ENGINE_TYPE("Engine.TouchButton")
public:
    TouchButton() = default;
    TouchButton& operator=(const TouchButton& other);
    /// "buttonName" and "toggle", for the screens that place buttons.
    static const FieldTable& DesignerFields();

    const std::string& buttonName() const { return buttonName_; }
    /// Renames the virtual button (re-registered at once while enabled).
    void SetButtonName(std::string name);
    bool toggle() const { return toggle_; }
    void SetToggle(bool toggle) { toggle_ = toggle; }

    /// The registered virtual button, or null while disabled.
    VirtualButton* virtualButton() const { return registered_ ? button_.get() : nullptr; }
    bool isHeld() const { return registered_ && button_->GetButton(); }

    /// Presses the button; false when disabled or already held.
    virtual bool Press();
    /// Releases the button; false when it was not held (or, in a subclass, when it refuses).
    virtual bool Release();

    void OnPointerDown();
    void OnPointerUp();

    Event<>& onPressed() { return onPressed_; }
    Event<>& onReleased() { return onReleased_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Register();
    void Unregister();

    std::string buttonName_;
    bool toggle_ = false;
    std::unique_ptr<VirtualButton> button_;
    bool registered_ = false;
    Event<> onPressed_;
    Event<> onReleased_;
};

} // namespace Engine

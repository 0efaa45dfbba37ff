#pragma once
// A boolean with the game times at which it last became true and false, and a change event. The action
// modules expose their states with it; the HUD and bots read them.

#include "engine/core/Event.h"

namespace Vorn::Character {

class ActionState {
public:
    virtual ~ActionState() = default;

    virtual bool Value() const { return m_value; }
    /// A different value is stored, stamped and announced (a throwing handler is logged).
    virtual void SetValue(bool value);
    operator bool() const { return Value(); }

    /// Now minus the timestamp of the current state.
    float TimeElapsed() const;
    /// Moves the current state's timestamp to now minus `seconds`; no event.
    void SetTimeElapsed(float seconds);
    float ElapsedSinceTrue() const;
    float ElapsedSinceFalse() const;

    Engine::Event<bool> OnChanged;
    float falseTimeStamp = 0.0f;
    float trueTimeStamp = 0.0f;

private:
    bool m_value = false;
};

} // namespace Vorn::Character

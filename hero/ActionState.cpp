/*
 * Keeps one timestamp for each state of a boolean, and a change stamps only the state being
 * entered, so the other stamp still tells when the opposite state last began.
 */
#include "hero/ActionState.h"

#include "engine/core/Time.h"
#include "foundation/tools/ToolsInvoke.h"

namespace Vorn::Character {

void ActionState::SetValue(bool value) {
    // Setting the same value again leaves the stamp alone, so the elapsed time keeps counting from
    // the first change.
    if (value == m_value) {
        return;
    }
    m_value = value;
    (value ? trueTimeStamp : falseTimeStamp) = Engine::Time::time();
    // Handlers run last and so already see the new value and stamp.
    SharedUtility::Tools::SafeInvoke(OnChanged, value);
}

float ActionState::TimeElapsed() const {
    return Engine::Time::time() - (Value() ? trueTimeStamp : falseTimeStamp);
}

// At time 10, passing 2 puts the stamp at 8, and TimeElapsed then returns 2.
void ActionState::SetTimeElapsed(float seconds) {
    (Value() ? trueTimeStamp : falseTimeStamp) = Engine::Time::time() - seconds;
}

float ActionState::ElapsedSinceTrue() const {
    return Engine::Time::time() - trueTimeStamp;
}

float ActionState::ElapsedSinceFalse() const {
    return Engine::Time::time() - falseTimeStamp;
}

} // namespace Vorn::Character

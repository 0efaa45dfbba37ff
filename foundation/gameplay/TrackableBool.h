#pragma once
// A flag that announces every change of its value. Handlers run directly: an exception of one reaches
// the setter's caller, after the new value has been stored. Main thread.

#include "engine/core/Event.h"

namespace Vorn {

class TrackableBool {
public:
    /// Raised with the new value when it changes.
    Engine::Event<bool> OnUpdated;

    bool Value() const { return m_value; }
    /// Stores and announces a different value; the same value does nothing.
    void SetValue(bool value) { TrySetValue(value); }
    /// True when the value differed and was stored and announced.
    bool TrySetValue(bool value);

    operator bool() const { return m_value; }

private:
    bool m_value = false;
};

} // namespace Vorn

/*
 * Ignores an unchanged value, which also stops a handler that sets the same value from recursing.
 */
#include "foundation/gameplay/TrackableBool.h"

namespace Vorn {

bool TrackableBool::TrySetValue(bool value) {
    if (value == m_value) {
        return false;
    }
    m_value = value;
    OnUpdated.Invoke(value);
    return true;
}

} // namespace Vorn

#pragma once
// Small tests on the element and toggle enumerations.

#include "ui/ControlTypes.h"
#include "ui/ElementTypes.h"

#include <algorithm>
#include <initializer_list>

namespace Vorn::UI::EnumExtensions {

/// Whether the state is one of the given ones.
inline bool CompareTo(ElementState state, std::initializer_list<ElementState> toStates) {
    return std::find(toStates.begin(), toStates.end(), state) != toStates.end();
}

/// The other state: On gives Off, anything else On.
inline ToggleState Switch(ToggleState state) {
    return state == ToggleState::On ? ToggleState::Off : ToggleState::On;
}

} // namespace Vorn::UI::EnumExtensions

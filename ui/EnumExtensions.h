#pragma once
// Small operations on the UI enumerations.

#include "ui/ControlTypes.h"
#include "ui/ElementTypes.h"
#include "ui/MathOperation.h"

#include <algorithm>
#include <initializer_list>

namespace Vorn::UI::EnumExtensions {

/// Whether the state is one of the given ones.
inline bool CompareTo(ElementState state, std::initializer_list<ElementState> toStates) {
    return std::find(toStates.begin(), toStates.end(), state) != toStates.end();
}

/// minValue + value, maxValue - value, or the value itself.
inline float Execute(MathOperation mathOperation, float value, float minValue, float maxValue) {
    switch (mathOperation) {
    case MathOperation::MinPlusValue:
        return minValue + value;
    case MathOperation::MaxMinusValue:
        return maxValue - value;
    default:
        return value;
    }
}

/// The other state: On gives Off, anything else On.
inline ToggleState Switch(ToggleState state) {
    return state == ToggleState::On ? ToggleState::Off : ToggleState::On;
}

} // namespace Vorn::UI::EnumExtensions

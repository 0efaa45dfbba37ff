#pragma once
// Small tests on the element enumerations.

#include "ui/ElementTypes.h"

#include <algorithm>
#include <initializer_list>

namespace Vorn::UI::EnumExtensions {

/// Whether the state is one of the given ones.
inline bool CompareTo(ElementState state, std::initializer_list<ElementState> toStates) {
    return std::find(toStates.begin(), toStates.end(), state) != toStates.end();
}

} // namespace Vorn::UI::EnumExtensions

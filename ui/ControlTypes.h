#pragma once
// The values that describe buttons, toggles and sliders, as designer data stores them.

#include "engine/core/FieldTable.h"
#include "ui/ElementTypes.h" // HasFlag
#include "ui/MathOperation.h"

#include <cstdint>

namespace Vorn::UI {

/// Flags: the click step waits for the end of the click animations.
enum class WaitForSingleAnimation : std::int32_t { None = 0, WaitForAnimation = 2 };

/// Flags: the select (deselect) steps wait for the end of the select (deselect) animations.
enum class WaitForSelectAnimation : std::int32_t { None = 0, OnSelect = 2, OnDeselect = 4 };

enum class ToggleState : std::int32_t { Off = 0, On = 1 };

const Engine::EnumTable& DescribeEnum(WaitForSingleAnimation);
const Engine::EnumTable& DescribeEnum(WaitForSelectAnimation);
const Engine::EnumTable& DescribeEnum(ToggleState);

} // namespace Vorn::UI

#pragma once
// One recognised screen gesture: its kind and the screen positions (pixels) it was measured from.

#include "engine/core/FieldTable.h"
#include "engine/math/Vector2.h"

#include <cstdint>

namespace Vorn::UI {

/// Flags: a recognised gesture carries exactly one; a listener's filter may combine several.
enum class GestureType : std::int32_t {
    None = 0,
    Tap = 2,
    LongTap = 4,
    BackButtonPressed = 8,
    SwipeUp = 16,
    SwipeDown = 32,
    SwipeLeft = 64,
    SwipeRight = 128,
};

const Engine::EnumTable& DescribeEnum(GestureType);

/// Taps: the release, press and release positions. Swipes: zero, the touch's latest position and the
/// position the swipe was measured from. The back button: all zero.
struct GestureEvent {
    Engine::Vector2 Position;
    Engine::Vector2 StartPosition;
    Engine::Vector2 EndPosition;
    GestureType type = GestureType::None;
};

} // namespace Vorn::UI

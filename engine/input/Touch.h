#pragma once
// One finger on the screen.

#include "engine/math/Vector2.h"

#include <cstdint>

namespace Engine {

enum class TouchPhase : std::int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    std::int32_t fingerId = 0;
    /// Pixels from the bottom-left corner of the screen.
    Vector2 position;
    /// Movement since the last frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    std::int32_t tapCount = 1;
};

} // namespace Engine

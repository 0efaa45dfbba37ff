#pragma once
// Taps and long taps from the primary pointer button, and the back button (Escape). Once per frame
// through the gesture manager.

#include "engine/math/Vector2.h"
#include "foundation/core/ModuleBase.h"

namespace Vorn::UI {

class UIGestureManager;

class GestureDetectorModule : public SharedUtility::ModuleBase<UIGestureManager> {
public:
    /// Game time of the last press, seconds.
    float lastMouseButtonDownTime = 0.0f;
    /// Pointer position at the last press, pixels.
    Engine::Vector2 lastMouseDownStartPos;

    /// A release sooner than this after its press is a tap, a later one a long tap.
    static constexpr float longTapSeconds = 0.4f;

    /// Reads this frame's pointer button and keys.
    void Tick();
};

} // namespace Vorn::UI

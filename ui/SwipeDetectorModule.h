#pragma once
// Swipes in four directions from the touches, measured from one reference position that all touches
// share. Once per frame through the gesture manager.

#include "engine/math/Vector2.h"
#include "foundation/core/ModuleBase.h"

namespace Vorn::UI {

class UIGestureManager;

class SwipeDetectorModule : public SharedUtility::ModuleBase<UIGestureManager> {
public:
    /// The latest touch position.
    Engine::Vector2 fingerDownPosition;
    /// The reference position: where the touch began, or where the last swipe was raised.
    Engine::Vector2 fingerUpPosition;
    bool detectSwipeOnlyAfterRelease = true;
    /// Pixels along one axis that must be exceeded.
    float minDistanceForSwipe = 20.0f;

    void SetParams(bool detectOnlyOnRelease, float minDistanceToDetect);
    /// Reads this frame's touches.
    void Tick();

    bool SwipeDistanceCheckMet() const;
    bool IsVerticalSwipe() const;
    float VerticalMovementDistance() const;
    float HorizontalMovementDistance() const;

private:
    void DetectSwipe();
};

} // namespace Vorn::UI

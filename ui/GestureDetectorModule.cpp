/*
 * Turns a press and release of button 0 into a tap or long tap, and Escape into a back event, by
 * keeping the press time and position until the release.
 */
#include "ui/GestureDetectorModule.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "ui/UIGestureManager.h"

namespace Vorn::UI {

void GestureDetectorModule::Tick() {
    const Engine::Vector3 pointer3 = Engine::Input::mousePosition();
    const Engine::Vector2 pointer(pointer3.x, pointer3.y);
    // Handled before the release, so when both fall in one frame the release is measured against
    // this press and not an earlier one.
    if (Engine::Input::GetMouseButtonDown(0)) {
        lastMouseButtonDownTime = Engine::Time::time();
        lastMouseDownStartPos = pointer;
    }
    if (Engine::Input::GetMouseButtonUp(0) && Manager() != nullptr) {
        // The threshold is compared with the squared distance, so a tap allows only a few pixels.
        if ((pointer - lastMouseDownStartPos).SqrMagnitude() < Manager()->swipeMinThreshold) {
            GestureEvent gesture;
            gesture.type = Engine::Time::time() - lastMouseButtonDownTime < longTapSeconds
                               ? GestureType::Tap
                               : GestureType::LongTap;
            gesture.Position = pointer;
            gesture.StartPosition = lastMouseDownStartPos;
            gesture.EndPosition = pointer;
            UIGestureManager::RaiseOnGestureEvent(gesture);
        }
    }
    // Independent of the pointer and of Manager(), so a back event can follow a tap within the
    // same frame.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
        GestureEvent gesture;
        gesture.type = GestureType::BackButtonPressed;
        UIGestureManager::RaiseOnGestureEvent(gesture);
    }
}

} // namespace Vorn::UI

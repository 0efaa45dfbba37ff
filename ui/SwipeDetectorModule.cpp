/*
 * Turns touch movement into swipe gestures raised through UIGestureManager. Tick feeds each touch
 * into two shared positions, fingerUpPosition as the reference and fingerDownPosition as the
 * latest point, and DetectSwipe compares them. A touch must begin before its distances mean
 * anything, since that is what sets the reference.
 */
#include "ui/SwipeDetectorModule.h"

#include "engine/input/Input.h"
#include "ui/UIGestureManager.h"

#include <cmath>

namespace Vorn::UI {

void SwipeDetectorModule::SetParams(bool detectOnlyOnRelease, float minDistanceToDetect) {
    detectSwipeOnlyAfterRelease = detectOnlyOnRelease;
    minDistanceForSwipe = minDistanceToDetect;
}

void SwipeDetectorModule::Tick() {
    for (const Engine::Touch& touch : Engine::Input::touches()) {
        switch (touch.phase) {
        case Engine::TouchPhase::Began:
            fingerUpPosition = touch.position;
            fingerDownPosition = touch.position;
            break;
        case Engine::TouchPhase::Moved:
            // When swipes count only on release, moves are ignored and the whole path is judged
            // once, from the beginning to the point of release.
            if (!detectSwipeOnlyAfterRelease) {
                fingerDownPosition = touch.position;
                DetectSwipe();
            }
            break;
        case Engine::TouchPhase::Ended:
            fingerDownPosition = touch.position;
            DetectSwipe();
            break;
        default:
            break;
        }
    }
}

bool SwipeDetectorModule::SwipeDistanceCheckMet() const {
    // The comparison is strict and per axis: with a minimum of 20, a move of exactly 20, or of 15
    // on both axes, is no swipe.
    return VerticalMovementDistance() > minDistanceForSwipe ||
           HorizontalMovementDistance() > minDistanceForSwipe;
}

bool SwipeDetectorModule::IsVerticalSwipe() const {
    return VerticalMovementDistance() > HorizontalMovementDistance();
}

float SwipeDetectorModule::VerticalMovementDistance() const {
    return std::fabs(fingerDownPosition.y - fingerUpPosition.y);
}

float SwipeDetectorModule::HorizontalMovementDistance() const {
    return std::fabs(fingerDownPosition.x - fingerUpPosition.x);
}

void SwipeDetectorModule::DetectSwipe() {
    if (!SwipeDistanceCheckMet()) {
        // The reference stays put, so a slow drag adds up: 15 pixels and then 10 more make 25,
        // which passes a minimum of 20.
        return;
    }
    GestureEvent gesture;
    gesture.StartPosition = fingerDownPosition;
    gesture.EndPosition = fingerUpPosition;
    // From (100, 100) to (110, 150) the distances are 10 and 50, so the swipe is vertical, and +50
    // makes it SwipeUp. Equal distances count as horizontal.
    if (IsVerticalSwipe()) {
        gesture.type =
            fingerDownPosition.y - fingerUpPosition.y > 0.0f ? GestureType::SwipeUp : GestureType::SwipeDown;
    } else {
        gesture.type = fingerDownPosition.x - fingerUpPosition.x > 0.0f ? GestureType::SwipeRight
                                                                        : GestureType::SwipeLeft;
    }
    if (Manager() != nullptr) {
        UIGestureManager::RaiseOnGestureEvent(gesture);
    }
    // A long drag measures its next swipe from here.
    fingerUpPosition = fingerDownPosition;
}

} // namespace Vorn::UI

#include "netplay/DigitalState.h"

#include "engine/core/Time.h"
#include "netplay/InputState.h"

namespace Vorn::Networking::Input {

void DigitalState::Set(bool newState) {
    if (currentFrame_ != Input->Frame) {
        previousState_ = state_;
    }
    if (state_ != newState) {
        prevStateUpdatedTime_ = stateUpdatedTime_;
        state_ = newState;
        stateUpdatedTime_ = Engine::Time::time();
    }
    currentFrame_ = Input->Frame;
}

void DigitalState::Press(float seconds) {
    releaseTimestamp_ = Engine::Time::unscaledTime() + seconds;
    Set(true);
}

void DigitalState::Refresh() {
    if (Engine::Time::unscaledTime() > releaseTimestamp_) {
        releaseTimestamp_ = NoRelease;
        Set(false);
        return;
    }
    // Nothing written last frame nor this one: the previous state catches up, ending an edge.
    if (currentFrame_ < Input->Frame - 1) {
        Set(state_);
    }
}

void DigitalState::Reset() {
    previousState_ = false;
    state_ = false;
    stateUpdatedTime_ = 0.0f;
    prevStateUpdatedTime_ = 0.0f;
    releaseTimestamp_ = NoRelease;
}

float DigitalState::TimeSinceStateUpdate() const {
    return Engine::Time::time() - stateUpdatedTime_;
}

float DigitalState::TimeSincePrevStateUpdate() const {
    return Engine::Time::time() - prevStateUpdatedTime_;
}

} // namespace Vorn::Networking::Input

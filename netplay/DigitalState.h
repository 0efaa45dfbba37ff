#pragma once
// One button of a hero's input record: held state with edges per input frame, the game times of its
// last two changes, and a timed release on the unscaled clock (so slow motion does not lengthen a tap).

#include <cstdint>
#include <limits>

namespace Vorn::Networking::Input {

class InputState;

class DigitalState {
public:
    static constexpr float NoRelease = std::numeric_limits<float>::max();

    /// `owner` is the record whose Frame is the input frame; it outlives the button.
    explicit DigitalState(InputState& owner) : Input(&owner) {}

    /// The one write: the previous state is taken at the first write of an input frame.
    void Set(bool newState);
    /// Holds the button until unscaled time now + seconds (released by a later Refresh).
    void Press(float seconds);
    /// Per input frame, after the owner's Frame advanced: ends a timed press or a stale edge.
    void Refresh();
    void Reset();

    bool State() const { return state_; }
    bool PreviousState() const { return previousState_; }
    bool JustDown() const { return state_ && !previousState_; }
    bool JustUp() const { return !state_ && previousState_; }
    float TimeSinceStateUpdate() const;
    float TimeSincePrevStateUpdate() const;
    float releaseTimestamp() const { return releaseTimestamp_; }
    std::int32_t currentFrame() const { return currentFrame_; }

    InputState* Input;

private:
    bool previousState_ = false;
    bool state_ = false;
    float stateUpdatedTime_ = 0.0f;
    float prevStateUpdatedTime_ = 0.0f;
    float releaseTimestamp_ = NoRelease;
    std::int32_t currentFrame_ = 0;
};

} // namespace Vorn::Networking::Input

#include "engine/input/InputFrame.h"

#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Engine {

namespace {
struct FrameState {
    std::uint64_t epoch = 1;
    std::int32_t lastSeen = 0;
    std::int32_t endedFrame = 0; // the last frame whose end point has run
    std::int32_t agedFrame = 0;  // the last frame whose start Input has seen
    bool aging = false;
};

FrameState& Frames() {
    static FrameState state;
    return state;
}

bool InsideFrame(const FrameState& state) {
    return state.lastSeen > state.endedFrame;
}

void Sync() {
    auto& state = Frames();
    const std::int32_t now = Time::frameCount();
    if (now < state.lastSeen) {
        ++state.epoch;
        state.endedFrame = 0;
        state.agedFrame = 0;
    }
    state.lastSeen = now;
    // The first look at input in a frame (a Start, the frame's begin point, or any read) ages it once.
    if (InsideFrame(state) && state.agedFrame < now && !state.aging) {
        state.agedFrame = now;
        state.aging = true;
        Input::AdvanceFrame();
        state.aging = false;
    }
}

// The frame points make sure every frame is seen, so an engine reset is noticed at the next frame even
// when nothing reads input; input is fresh before the first FixedUpdate or Update of a frame.
constexpr int kFirst = -1000000;

const bool installed = [] {
    PlayerLoop::Add(LoopPoint::BeforeFixedUpdate, Action<>(&InputFrame::BeginFrame), kFirst);
    PlayerLoop::Add(LoopPoint::BeforeUpdate, Action<>(&InputFrame::BeginFrame), kFirst);
    PlayerLoop::Add(LoopPoint::EndOfFrame, Action<>(&InputFrame::EndFrame), -kFirst);
    return true;
}();
} // namespace

InputStamp InputFrame::Next() {
    Sync();
    const auto& state = Frames();
    return {state.epoch, InsideFrame(state) ? state.lastSeen : state.lastSeen + 1};
}

bool InputFrame::IsCurrent(const InputStamp& stamp) {
    Sync();
    return stamp.epoch == Frames().epoch && stamp.frame == Frames().lastSeen;
}

bool InputFrame::IsLive(const InputStamp& stamp) {
    Sync();
    return stamp.epoch == Frames().epoch;
}

std::uint64_t InputFrame::Epoch() {
    Sync();
    return Frames().epoch;
}

std::int32_t InputFrame::Current() {
    Sync();
    return Frames().lastSeen;
}

void InputFrame::BeginFrame() {
    Sync();
    (void)installed;
}

void InputFrame::EndFrame() {
    Sync();
    Frames().endedFrame = Frames().lastSeen;
}

} // namespace Engine

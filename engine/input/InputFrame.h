#pragma once
// Which frame an input change belongs to, so that "down this frame" and "up this frame" hold for exactly
// one frame however the change arrived.
//
// A change made inside a frame (by a script, or a platform callback during Update) counts for that frame;
// a change made between frames (a test, or the platform's event pump) counts for the next one. Reads
// always refer to the latest frame begun. A frame has begun once the engine's frame counter has moved past
// the last frame whose end point ran; the first look at input in a frame ages the touches (Input). When
// the frame counter runs backwards (the engine was reset), every earlier stamp is void.

#include <cstdint>

namespace Engine {

struct InputStamp {
    std::uint64_t epoch = 0;
    std::int32_t frame = -1;
};

class InputFrame {
public:
    /// The stamp for a change made now.
    static InputStamp Next();
    /// Whether a stamp belongs to the current frame.
    static bool IsCurrent(const InputStamp& stamp);
    /// Whether the stamp was made since the engine's last reset.
    static bool IsLive(const InputStamp& stamp);
    /// Bumped whenever the engine's frame counter has run backwards (state from before is void).
    static std::uint64_t Epoch();
    /// The frame points installed at start-up: before FixedUpdate and Update, and at the frame's end.
    static void BeginFrame();
    static void EndFrame();
    /// Frame number of the latest frame begun.
    static std::int32_t Current();
};

} // namespace Engine

#pragma once
// A receiver's view of the sender's 16-bit millisecond tick, unwrapped into a 64-bit timeline.
//
// A tick is newer than the last accepted one when (tick - last) mod 65536 is 1..32767, after adding the
// whole 65536 ms periods that passed on the local clock since then; anything else is stale. The first tick
// is always accepted and fixes the timeline. A forced tick (a full state) is taken whatever its age, at its
// place on the timeline, without moving the last accepted tick back.

#include <cstdint>
#include <optional>

namespace Vorn::Networking {

class TickTimeline {
public:
    /// The tick's place on the timeline (milliseconds), or nothing when it is stale.
    std::optional<std::int64_t> Accept(std::uint16_t tick, std::int64_t localMilliseconds, bool force);

    /// Count of 65536 ms periods of the last accepted tick.
    std::int64_t tickVersion() const { return tickVersion_; }
    std::uint16_t lastTick() const { return lastTick_; }

private:
    std::int64_t tickVersion_ = 0;
    std::uint16_t lastTick_ = 0;
    std::int64_t lastTickReceivedLocalTime_ = 0;
    bool started_ = false;
};

} // namespace Vorn::Networking

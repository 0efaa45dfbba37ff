/*
 * Unwraps 16-bit ticks by adding a signed step and whole local-clock periods to the last accepted
 * tick.
 */
#include "netplay/TickTimeline.h"

namespace Vorn::Networking {

std::optional<std::int64_t> TickTimeline::Accept(std::uint16_t tick, std::int64_t localMilliseconds,
                                                 bool force) {
    if (!started_) {
        started_ = true;
        tickVersion_ = 0;
        lastTick_ = tick;
        lastTickReceivedLocalTime_ = localMilliseconds;
        return tick;
    }
    const std::int64_t last = tickVersion_ * 65536 + lastTick_;
    const std::int64_t elapsed = localMilliseconds - lastTickReceivedLocalTime_;
    // A local clock that stood still or went back adds no periods.
    const std::int64_t periods = elapsed > 0 ? elapsed / 65536 : 0;
    // The signed distance from the last tick, -32768..32767.
    const auto step = static_cast<std::int16_t>(static_cast<std::uint16_t>(tick - lastTick_));
    // After tick 65530 in period 0, tick 4 is a step of 10 and unwraps to 65540: period 1, tick 4.
    const std::int64_t unwrapped = last + periods * 65536 + step;
    if (unwrapped <= last) {
        if (force) {
            // Returned before the fields below are touched, so later ticks are still measured from
            // the newest one.
            return unwrapped;
        }
        return std::nullopt;
    }
    tickVersion_ = unwrapped >> 16;
    lastTick_ = static_cast<std::uint16_t>(unwrapped & 0xFFFF);
    lastTickReceivedLocalTime_ = localMilliseconds;
    return unwrapped;
}

} // namespace Vorn::Networking

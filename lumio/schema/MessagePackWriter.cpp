/*
 * Enlarges the writer's buffer and encodes a time point as a timestamp extension of 6, 10 or 15
 * bytes, each form claimed whole so that one capacity check covers it.
 */
#include "lumio/schema/MessagePackWriter.h"

#include <array>
#include <bit>

namespace Lumio::Messaging {

namespace {

constexpr std::uint8_t kTimestampTypeByte = 0xFF; // -1

template <class T>
void PutBigEndian(std::uint8_t* out, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        out[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * (sizeof(T) - 1 - i)));
    }
}

} // namespace

// The constructor calls this with size 0 when its offset lies past the target's end; used_ alone
// then sets the minimum. Resizing may move the storage, which invalidates pointers claimed
// earlier.
void MessagePackWriter::Grow(std::size_t size) {
    std::vector<std::uint8_t>& out = *out_;
    out.resize(std::max({out.size() * 2, used_ + size, kInitialSize}));
    capacity_ = out.size();
}

void MessagePackWriter::WriteTimestamp(std::chrono::system_clock::time_point value) {
    // Whole seconds and the rest, split on the clock's own ticks: converting the earliest time point to
    // nanoseconds and back would overflow.
    using Clock = std::chrono::system_clock;
    constexpr std::int64_t kTicksPerSecond =
        std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)).count();
    const std::int64_t ticks = value.time_since_epoch().count();
    std::int64_t secondCount = ticks / kTicksPerSecond;
    std::int64_t restTicks = ticks % kTicksPerSecond;
    // Division truncates toward zero, but the nanoseconds are unsigned, so round down: half a
    // second before the epoch splits into 0 and -0.5 s, then becomes -1 and +0.5 s.
    if (restTicks < 0) {
        --secondCount;
        restTicks += kTicksPerSecond;
    }
    const auto nanoseconds = static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::duration(restTicks)).count());
    // Nanoseconds stay below 2^30, so they share one 64-bit word with seconds of up to 34 bits.
    if (secondCount >= 0 && (secondCount >> 34) == 0) {
        if (nanoseconds == 0 && (secondCount >> 32) == 0) {
            std::uint8_t* at = Claim(6);
            at[0] = 0xD6;
            at[1] = kTimestampTypeByte;
            PutBigEndian(at + 2, static_cast<std::uint32_t>(secondCount));
        } else {
            std::uint8_t* at = Claim(10);
            at[0] = 0xD7;
            at[1] = kTimestampTypeByte;
            PutBigEndian(at + 2,
                         (std::uint64_t{nanoseconds} << 34) | static_cast<std::uint64_t>(secondCount));
        }
        return;
    }
    // Seconds before the epoch or from 2^34 on need the full signed 64-bit field, written after
    // the nanoseconds.
    std::uint8_t* at = Claim(15);
    at[0] = 0xC7;
    at[1] = 12;
    at[2] = kTimestampTypeByte;
    PutBigEndian(at + 3, nanoseconds);
    PutBigEndian(at + 7, secondCount);
}

} // namespace Lumio::Messaging

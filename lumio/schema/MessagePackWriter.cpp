#include "lumio/schema/MessagePackWriter.h"

#include <array>
#include <bit>

namespace Lumio::Messaging {

namespace {

constexpr std::int8_t kTimestampType = -1;

template <class T>
void PutBigEndian(std::uint8_t* out, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        out[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * (sizeof(T) - 1 - i)));
    }
}

} // namespace

void MessagePackWriter::WriteFloat(float value) {
    std::array<std::uint8_t, 5> bytes{0xCA};
    PutBigEndian(bytes.data() + 1, std::bit_cast<std::uint32_t>(value));
    sink_.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void MessagePackWriter::WriteDouble(double value) {
    std::array<std::uint8_t, 9> bytes{0xCB};
    PutBigEndian(bytes.data() + 1, std::bit_cast<std::uint64_t>(value));
    sink_.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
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
    if (restTicks < 0) {
        --secondCount;
        restTicks += kTicksPerSecond;
    }
    const auto nanoseconds = static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::duration(restTicks)).count());
    std::array<std::uint8_t, 12> body{};
    if (secondCount >= 0 && (secondCount >> 34) == 0) {
        if (nanoseconds == 0 && (secondCount >> 32) == 0) {
            PutBigEndian(body.data(), static_cast<std::uint32_t>(secondCount));
            packer_.pack_ext(4, kTimestampType);
            packer_.pack_ext_body(reinterpret_cast<const char*>(body.data()), 4);
        } else {
            PutBigEndian(body.data(),
                         (std::uint64_t{nanoseconds} << 34) | static_cast<std::uint64_t>(secondCount));
            packer_.pack_ext(8, kTimestampType);
            packer_.pack_ext_body(reinterpret_cast<const char*>(body.data()), 8);
        }
        return;
    }
    PutBigEndian(body.data(), nanoseconds);
    PutBigEndian(body.data() + 4, secondCount);
    packer_.pack_ext(12, kTimestampType);
    packer_.pack_ext_body(reinterpret_cast<const char*>(body.data()), 12);
}

} // namespace Lumio::Messaging

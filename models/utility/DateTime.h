#pragma once

#include <cstdint>

namespace Lumio::Utility {

// Whether a calendar date-time is read on a UTC clock, the device's local clock, or is not marked.
enum class DateTimeKind : std::uint8_t {
    Unspecified,
    Utc,
    Local,
};

// A proleptic Gregorian calendar date-time to the millisecond. Plain fields; validity is checked by the
// conversions that read it.
struct DateTime {
    std::int32_t year = 1970;
    std::int32_t month = 1; // 1..12
    std::int32_t day = 1;   // 1..days in the month
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;
    std::int32_t millisecond = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    bool operator==(const DateTime&) const = default;
};

} // namespace Lumio::Utility

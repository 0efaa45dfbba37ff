#pragma once
// A calendar date-time of the proleptic Gregorian calendar to the millisecond, marked as read on the
// UTC clock, on the device's local clock, or not marked (taken as local where it matters).

#include <cstdint>

namespace SharedUtility {

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : std::int32_t {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6,
};

struct DateTime {
    std::int32_t year = 1;
    std::int32_t month = 1; // 1..12
    std::int32_t day = 1;   // 1..days in the month
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;
    std::int32_t millisecond = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    bool operator==(const DateTime&) const = default;
};

} // namespace SharedUtility

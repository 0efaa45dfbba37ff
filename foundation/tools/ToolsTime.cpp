#include "foundation/tools/ToolsTime.h"

#include "engine/core/Time.h"
#include "foundation/tools/ToolsErrors.h"

#include <cerrno>
#include <chrono>
#include <ctime>

namespace SharedUtility::Tools {

namespace {

std::chrono::year_month_day DateOf(const DateTime& dateTime) {
    const std::chrono::year_month_day date{std::chrono::year(dateTime.year),
                                           std::chrono::month(static_cast<unsigned>(dateTime.month)),
                                           std::chrono::day(static_cast<unsigned>(dateTime.day))};
    if (dateTime.year < 1 || dateTime.year > 9999 || dateTime.month < 1 || dateTime.month > 12 ||
        dateTime.day < 1 || !date.ok() || dateTime.hour < 0 || dateTime.hour > 23 || dateTime.minute < 0 ||
        dateTime.minute > 59 || dateTime.second < 0 || dateTime.second > 59 || dateTime.millisecond < 0 ||
        dateTime.millisecond > 999) {
        throw ArgumentError("dateTime", "The date-time is not a valid calendar date and time.");
    }
    return date;
}

/// Seconds since the epoch of the wall-clock fields read as UTC.
std::int64_t WallSeconds(const DateTime& dateTime) {
    const auto days = std::chrono::sys_days(DateOf(dateTime)).time_since_epoch().count();
    return static_cast<std::int64_t>(days) * 86400 + dateTime.hour * 3600 + dateTime.minute * 60 +
           dateTime.second;
}

/// Seconds since the epoch of the wall-clock fields read in the local time zone.
std::int64_t LocalSeconds(const DateTime& dateTime) {
    std::tm fields{};
    fields.tm_year = dateTime.year - 1900;
    fields.tm_mon = dateTime.month - 1;
    fields.tm_mday = dateTime.day;
    fields.tm_hour = dateTime.hour;
    fields.tm_min = dateTime.minute;
    fields.tm_sec = dateTime.second;
    fields.tm_isdst = -1; // let the zone rules decide whether summer time applies
    errno = 0;
    const std::time_t seconds = std::mktime(&fields);
    if (seconds == static_cast<std::time_t>(-1) && errno != 0) {
        // Outside what the zone database covers: take the zone's offset as zero rather than fail.
        return WallSeconds(dateTime);
    }
    return static_cast<std::int64_t>(seconds);
}

} // namespace

std::int64_t ToUTC(const DateTime& dateTime) {
    DateOf(dateTime);
    const std::int64_t seconds =
        dateTime.kind == DateTimeKind::Utc ? WallSeconds(dateTime) : LocalSeconds(dateTime);
    return seconds * 1000 + dateTime.millisecond;
}

DateTime StartOfWeek(const DateTime& dateTime, DayOfWeek firstDay) {
    const std::chrono::sys_days days{DateOf(dateTime)};
    const auto weekday = static_cast<int>(std::chrono::weekday(days).c_encoding());
    const int diff = ((weekday - static_cast<int>(firstDay)) % 7 + 7) % 7;
    const std::chrono::year_month_day start{days - std::chrono::days(diff)};
    DateTime result;
    result.year = static_cast<int>(start.year());
    result.month = static_cast<int>(static_cast<unsigned>(start.month()));
    result.day = static_cast<int>(static_cast<unsigned>(start.day()));
    result.kind = dateTime.kind;
    return result;
}

float TimeElapsedSince(float timestamp) {
    return Engine::Time::time() - timestamp;
}

} // namespace SharedUtility::Tools

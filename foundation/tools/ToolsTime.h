#pragma once
// Calendar and clock helpers of the utility library. Local time is the device's time zone as the C
// library knows it (the TZ environment variable). A date-time with fields out of range is an
// ArgumentError.

#include "foundation/tools/DateTime.h"

#include <cstdint>

namespace SharedUtility::Tools {

/// Milliseconds since 1970-01-01 00:00 UTC; a local or unmarked time is converted from local time first.
std::int64_t ToUTC(const DateTime& dateTime);

/// Midnight of the latest day not after the date whose weekday is `firstDay`; the same kind.
DateTime StartOfWeek(const DateTime& dateTime, DayOfWeek firstDay);

/// The engine's game clock (scaled seconds, as of the current frame) minus the timestamp.
float TimeElapsedSince(float timestamp);

} // namespace SharedUtility::Tools

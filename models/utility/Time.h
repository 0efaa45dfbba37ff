#pragma once

// The one clock of the backend framework, in two kinds:
//   - time: monotonic seconds from the installed ITImeProvider, for intervals inside one process. Until
//     someone installs a provider, a stopwatch started at the first use of Time;
//   - UtcNow: wall-clock Unix milliseconds (signed 64-bit), for anything stored or sent.
// The provider may be replaced at any time from any thread; two readings of time are only comparable when
// no replacement fell between them, since each provider counts from its own zero.
// Conversions use the proleptic Gregorian calendar with whole milliseconds. Impossible dates and instants
// outside years 1..9999 come back as Result errors of kind ArgumentOutOfRange.

#include "models/utility/DateTime.h"
#include "models/utility/ITImeProvider.h"
#include "models/utility/Result.h"

#include <cstdint>
#include <memory>

namespace Lumio::Utility {

class Time {
public:
    Time() = delete;

    // Installs provider, or a new stopwatch provider (restarting time near 0) when it is null.
    static void SetTimeProvider(std::shared_ptr<ITImeProvider> provider);

    // Provider.GetTime(), in seconds.
    static double time();

    static std::int64_t UtcNow();

    // (UtcNow - utcTime) / 1000.0 seconds: the subtraction in 64-bit integers, then converted. Negative for
    // an instant in the future.
    static double ElapsedSinceUTC(std::int64_t utcTime);

    // time - timeStamp, for a value once read from time.
    static double ElapsedSince(double timeStamp);

    // The instant of a calendar date-time: marked Utc it is read as UTC, otherwise as the device's local
    // time.
    static Result<std::int64_t> ToUtc(const DateTime& dt);

    // The instant of a UTC calendar moment.
    static Result<std::int64_t> ToUtc(std::int32_t year, std::int32_t month, std::int32_t day,
                                      std::int32_t hour, std::int32_t minute, std::int32_t second);

    // The calendar date-time of an instant as read on a UTC clock, not marked with a kind.
    static Result<DateTime> FromUtc(std::int64_t utc);
};

} // namespace Lumio::Utility

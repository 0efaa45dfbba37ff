#include "models/utility/Time.h"

#include "models/utility/StopwatchTimeProvider.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <mutex>

namespace Lumio::Utility {

namespace {

// Made at the first use of Time, so the default stopwatch starts then. Every replacement counts up
// `generation`, so readers keep their own copy of the provider and take the lock only after a change:
// thousands of connections read the clock from many threads, and one shared lock made them queue.
struct ProviderSlot {
    std::mutex mutex;
    std::shared_ptr<ITImeProvider> provider = std::make_shared<StopwatchTimeProvider>();
    std::atomic<std::uint64_t> generation{1};
};

// One thread's copy of the installed provider; generation 0 is never installed.
struct ReaderCopy {
    std::uint64_t generation = 0;
    std::shared_ptr<ITImeProvider> provider;
};

ProviderSlot& Providers() {
    static ProviderSlot slot;
    return slot;
}

constexpr std::int64_t MillisecondsPerDay = 86'400'000;
// 0001-01-01T00:00:00.000 and 9999-12-31T23:59:59.999 as Unix milliseconds.
constexpr std::int64_t MinInstant = -62'135'596'800'000;
constexpr std::int64_t MaxInstant = 253'402'300'799'999;

Error OutOfRange(const char* parameter, const char* message) {
    return {ErrorKind::ArgumentOutOfRange, parameter, message};
}

// Whether the fields form a real calendar moment within years 1 to 9999.
Result<void> CheckFields(const DateTime& dt) {
    if (dt.year < 1 || dt.year > 9999) {
        return OutOfRange("year", "Year must be between 1 and 9999.");
    }
    if (dt.month < 1 || dt.month > 12) {
        return OutOfRange("month", "Month must be between 1 and 12.");
    }
    const std::chrono::year_month_day ymd{std::chrono::year{dt.year},
                                          std::chrono::month{static_cast<unsigned>(dt.month)},
                                          std::chrono::day{static_cast<unsigned>(std::max(dt.day, 0))}};
    if (dt.day < 1 || !ymd.ok()) {
        return OutOfRange("day", "Day does not exist in this month.");
    }
    if (dt.hour < 0 || dt.hour > 23 || dt.minute < 0 || dt.minute > 59 || dt.second < 0 || dt.second > 59 ||
        dt.millisecond < 0 || dt.millisecond > 999) {
        return OutOfRange("time", "Hour, Minute, Second and Millisecond do not form a valid time of day.");
    }
    return {};
}

std::int64_t UtcFields(const DateTime& dt) {
    const std::chrono::year_month_day ymd{std::chrono::year{dt.year},
                                          std::chrono::month{static_cast<unsigned>(dt.month)},
                                          std::chrono::day{static_cast<unsigned>(dt.day)}};
    const std::int64_t days = std::chrono::sys_days(ymd).time_since_epoch().count();
    return days * MillisecondsPerDay + ((dt.hour * 60LL + dt.minute) * 60LL + dt.second) * 1000LL +
           dt.millisecond;
}

} // namespace

void Time::SetTimeProvider(std::shared_ptr<ITImeProvider> provider) {
    if (provider == nullptr) {
        provider = std::make_shared<StopwatchTimeProvider>();
    }
    ProviderSlot& slot = Providers();
    std::lock_guard lock(slot.mutex);
    slot.provider = std::move(provider);
    slot.generation.fetch_add(1, std::memory_order_release);
}

double Time::time() {
    ProviderSlot& slot = Providers();
    thread_local ReaderCopy copy;
    if (slot.generation.load(std::memory_order_acquire) != copy.generation) {
        std::lock_guard lock(slot.mutex);
        copy.provider = slot.provider;
        copy.generation = slot.generation.load(std::memory_order_relaxed);
    }
    return copy.provider->GetTime(); // outside the lock: a slow provider does not hold up replacements
}

std::int64_t Time::UtcNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

double Time::ElapsedSinceUTC(std::int64_t utcTime) {
    return static_cast<double>(UtcNow() - utcTime) / 1000.0;
}

double Time::ElapsedSince(double timeStamp) {
    return time() - timeStamp;
}

Result<std::int64_t> Time::ToUtc(const DateTime& dt) {
    if (auto checked = CheckFields(dt); !checked) {
        return checked.GetError();
    }
    if (dt.kind == DateTimeKind::Utc) {
        return UtcFields(dt);
    }
    std::tm local{};
    local.tm_year = dt.year - 1900;
    local.tm_mon = dt.month - 1;
    local.tm_mday = dt.day;
    local.tm_hour = dt.hour;
    local.tm_min = dt.minute;
    local.tm_sec = dt.second;
    local.tm_isdst = -1; // let the zone rules decide
    errno = 0;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1) && errno != 0) {
        return OutOfRange("dt", "The local date-time cannot be converted.");
    }
    return static_cast<std::int64_t>(seconds) * 1000 + dt.millisecond;
}

Result<std::int64_t> Time::ToUtc(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                                 std::int32_t minute, std::int32_t second) {
    return ToUtc(DateTime{year, month, day, hour, minute, second, 0, DateTimeKind::Utc});
}

Result<DateTime> Time::FromUtc(std::int64_t utc) {
    if (utc < MinInstant || utc > MaxInstant) {
        return OutOfRange("utc", "The instant lies outside the years 1 to 9999.");
    }
    std::int64_t days = utc / MillisecondsPerDay;
    std::int64_t rest = utc % MillisecondsPerDay;
    if (rest < 0) { // floor, so that instants before 1970 fall on the right day
        --days;
        rest += MillisecondsPerDay;
    }
    const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{days}}};
    DateTime dt;
    dt.year = static_cast<int>(ymd.year());
    dt.month = static_cast<std::int32_t>(static_cast<unsigned>(ymd.month()));
    dt.day = static_cast<std::int32_t>(static_cast<unsigned>(ymd.day()));
    dt.millisecond = static_cast<std::int32_t>(rest % 1000);
    rest /= 1000;
    dt.second = static_cast<std::int32_t>(rest % 60);
    rest /= 60;
    dt.minute = static_cast<std::int32_t>(rest % 60);
    dt.hour = static_cast<std::int32_t>(rest / 60);
    dt.kind = DateTimeKind::Unspecified;
    return dt;
}

} // namespace Lumio::Utility

#pragma once

// Named stopwatches whose readings are printed through Logger::WriteLine as "name : 12.35 ms". The map is
// safe to use from several threads; one stopwatch is not meant to be driven from two threads at once.
// Operations on a name that has no stopwatch do nothing (End returns -1).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Lumio::Utility {

class Profiler {
public:
    // Monotonic nanoseconds from an arbitrary zero.
    using Clock = std::function<std::int64_t()>;

    Profiler() = delete;

    static bool Contains(std::string_view name);
    // A new stopwatch under `name`, replacing any existing one, started.
    static void Start(std::string_view name);
    static void Restart(std::string_view name);
    // Stops it, keeping its reading.
    static void Stop(std::string_view name);
    // Stops it and sets its reading to zero.
    static void Reset(std::string_view name);
    static void PrintMilliseconds(std::string_view name);
    // Stops, prints and removes it; its reading in milliseconds (unrounded), or -1 when there is none.
    static double End(std::string_view name);
    // Stops and removes it without printing.
    static void Dispose(std::string_view name);

    // Tests drive time through their own clock; an empty clock restores the steady clock.
    static void SetClock(Clock clock);
    // Drops every stopwatch and restores the steady clock (between tests).
    static void ResetAll();

    // The printed reading: rounded to 2 decimals, halves to even, in up to 15 significant digits.
    static std::string FormatMilliseconds(double milliseconds);
};

} // namespace Lumio::Utility

#include "models/utility/Profiler.h"

#include "models/utility/CompositeFormat.h"
#include "models/utility/Logger.h"

#include <chrono>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>

namespace Lumio::Utility {

namespace {

struct Stopwatch {
    bool running = false;
    std::int64_t startedAt = 0;
    std::int64_t elapsed = 0; // accumulated while stopped

    std::int64_t Elapsed(std::int64_t now) const { return elapsed + (running ? now - startedAt : 0); }
    void Stop(std::int64_t now) {
        if (running) {
            elapsed += now - startedAt;
            running = false;
        }
    }
};

struct State {
    std::mutex lock;
    std::map<std::string, Stopwatch, std::less<>> stopwatches;
    Profiler::Clock clock;
};

State& Profiles() {
    static State state;
    return state;
}

std::int64_t SteadyNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Under the lock.
std::int64_t Now(const State& state) {
    return state.clock ? state.clock() : SteadyNow();
}

double ToMilliseconds(std::int64_t nanoseconds) {
    return static_cast<double>(nanoseconds) / 1e6;
}

double RoundToEven(double value) {
    const double rounded = std::round(value); // halves away from zero
    if (std::fabs(value - std::trunc(value)) == 0.5) {
        return 2.0 * std::round(value / 2.0);
    }
    return rounded;
}

std::optional<double> ReadingOf(std::string_view name) {
    State& state = Profiles();
    const std::lock_guard<std::mutex> lock(state.lock);
    const auto found = state.stopwatches.find(name);
    if (found == state.stopwatches.end()) {
        return std::nullopt;
    }
    return ToMilliseconds(found->second.Elapsed(Now(state)));
}

void Print(std::string_view name, double milliseconds) {
    std::string line(name);
    line += " : ";
    line += Profiler::FormatMilliseconds(milliseconds);
    line += " ms";
    Logger::WriteLine(line);
}

} // namespace

std::string Profiler::FormatMilliseconds(double milliseconds) {
    const double rounded = RoundToEven(milliseconds * 100.0) / 100.0;
    Result<std::string> text = CompositeFormat::FormatValue(FormatArg::From(rounded), "G15");
    return text ? text.Value() : std::string();
}

bool Profiler::Contains(std::string_view name) {
    State& state = Profiles();
    const std::lock_guard<std::mutex> lock(state.lock);
    return state.stopwatches.find(name) != state.stopwatches.end();
}

void Profiler::Start(std::string_view name) {
    State& state = Profiles();
    const std::lock_guard<std::mutex> lock(state.lock);
    Stopwatch stopwatch;
    stopwatch.running = true;
    stopwatch.startedAt = Now(state);
    state.stopwatches.insert_or_assign(std::string(name), stopwatch);
}

void Profiler::Restart(std::string_view name) {
    State& state = Profiles();
    const std::lock_guard<std::mutex> lock(state.lock);
    const auto found = state.stopwatches.find(name);
    if (found != state.stopwatches.end()) {
        found->second = Stopwatch{true, Now(state), 0};
    }
}

void Profiler::Stop(std::string_view name) {
    State& state = Profiles();
    const std::lock_guard<std::mutex> lock(state.lock);
    const auto found = state.stopwatches.find(name);
    if (found != state.stopwatches.end()) {
        found->second.Stop(Now(state));
    }
}

void Profiler::Reset(std::string_view name) {
    State& state = Profiles();
    const std::lock_guard<std::mutex> lock(state.lock);
    const auto found = state.stopwatches.find(name);
    if (found != state.stopwatches.end()) {
        found->second = Stopwatch{};
    }
}

void Profiler::PrintMilliseconds(std::string_view name) {
    if (const std::optional<double> reading = ReadingOf(name)) {
        Print(name, *reading);
    }
}

double Profiler::End(std::string_view name) {
    double milliseconds = 0;
    {
        State& state = Profiles();
        const std::lock_guard<std::mutex> lock(state.lock);
        const auto found = state.stopwatches.find(name);
        if (found == state.stopwatches.end()) {
            return -1;
        }
        found->second.Stop(Now(state));
        milliseconds = ToMilliseconds(found->second.elapsed);
        state.stopwatches.erase(found);
    }
    // Printed outside the lock: the log sink may take its time.
    Print(name, milliseconds);
    return milliseconds;
}

void Profiler::Dispose(std::string_view name) {
    State& state = Profiles();
    const std::lock_guard<std::mutex> lock(state.lock);
    const auto found = state.stopwatches.find(name);
    if (found != state.stopwatches.end()) {
        state.stopwatches.erase(found);
    }
}

void Profiler::SetClock(Clock clock) {
    State& state = Profiles();
    const std::lock_guard<std::mutex> lock(state.lock);
    state.clock = std::move(clock);
}

void Profiler::ResetAll() {
    State& state = Profiles();
    const std::lock_guard<std::mutex> lock(state.lock);
    state.stopwatches.clear();
    state.clock = nullptr;
}

} // namespace Lumio::Utility

#pragma once
// Named high-resolution stopwatches for timings written to the log. The map is safe for concurrent use;
// one named stopwatch is not meant to be driven from two threads at once.

#include "engine/core/Delegate.h"

#include <memory>
#include <string>

namespace SharedUtility {

/// One stopwatch: accumulates elapsed time while running.
class StopwatchTimer {
public:
    void Start();
    void Stop();
    void Reset();
    void Restart();
    bool IsRunning() const { return running_; }
    double ElapsedMilliseconds() const;

private:
    double accumulated_ = 0.0;
    double startedAt_ = 0.0;
    bool running_ = false;
};

class Stopwatch {
public:
    /// The named stopwatch, or null.
    static std::shared_ptr<StopwatchTimer> Get(const std::string& name);
    /// Creates the stopwatch if new, then starts it (a stopped one resumes and keeps its time).
    static void Start(const std::string& name = "");
    static void Restart(const std::string& name = "");
    static void Stop(const std::string& name = "");
    static void Reset(const std::string& name = "");
    /// -1 when absent; else stops it, logs its milliseconds when asked, removes it and returns them.
    static double End(const std::string& name = "", bool print = true);
    /// Logs "{ms} ms", or "{name} : {ms} ms", rounded to 3 decimals (6 for tiny values), halves to even.
    static void PrintMilliseconds(const std::string& name = "");
    static void Dispose(const std::string& name = "");
    static void Benchmark(const Engine::Action<>& action, int iterations,
                          const std::string& name = "Benchmark");

    /// Replaces the clock (milliseconds, monotonic) for tests; an empty delegate restores the real one.
    static void SetClock(Engine::Func<double> milliseconds);
    static double NowMilliseconds();
};

} // namespace SharedUtility

#include "foundation/core/Stopwatch.h"

#include "engine/core/Log.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <mutex>
#include <unordered_map>

namespace SharedUtility {

namespace {

struct Registry {
    std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<StopwatchTimer>> timers;
    Engine::Func<double> clock;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

std::string ShortestText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

double RoundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

} // namespace

double Stopwatch::NowMilliseconds() {
    Engine::Func<double> clock;
    {
        auto& registry = TheRegistry();
        std::lock_guard lock(registry.mutex);
        clock = registry.clock;
    }
    if (clock) {
        return clock();
    }
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void Stopwatch::SetClock(Engine::Func<double> milliseconds) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.clock = std::move(milliseconds);
}

void StopwatchTimer::Start() {
    if (!running_) {
        startedAt_ = Stopwatch::NowMilliseconds();
        running_ = true;
    }
}

void StopwatchTimer::Stop() {
    if (running_) {
        accumulated_ += Stopwatch::NowMilliseconds() - startedAt_;
        running_ = false;
    }
}

void StopwatchTimer::Reset() {
    accumulated_ = 0.0;
    running_ = false;
}

void StopwatchTimer::Restart() {
    accumulated_ = 0.0;
    startedAt_ = Stopwatch::NowMilliseconds();
    running_ = true;
}

double StopwatchTimer::ElapsedMilliseconds() const {
    return accumulated_ + (running_ ? Stopwatch::NowMilliseconds() - startedAt_ : 0.0);
}

std::shared_ptr<StopwatchTimer> Stopwatch::Get(const std::string& name) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto it = registry.timers.find(name);
    return it == registry.timers.end() ? nullptr : it->second;
}

void Stopwatch::Start(const std::string& name) {
    std::shared_ptr<StopwatchTimer> timer;
    {
        auto& registry = TheRegistry();
        std::lock_guard lock(registry.mutex);
        auto& slot = registry.timers[name];
        if (!slot) {
            slot = std::make_shared<StopwatchTimer>();
        }
        timer = slot;
    }
    timer->Start();
}

void Stopwatch::Restart(const std::string& name) {
    if (auto timer = Get(name)) {
        timer->Restart();
    }
}

void Stopwatch::Stop(const std::string& name) {
    if (auto timer = Get(name)) {
        timer->Stop();
    }
}

void Stopwatch::Reset(const std::string& name) {
    if (auto timer = Get(name)) {
        timer->Reset();
    }
}

double Stopwatch::End(const std::string& name, bool print) {
    auto timer = Get(name);
    if (!timer) {
        return -1.0;
    }
    timer->Stop();
    const double elapsed = timer->ElapsedMilliseconds();
    if (print) {
        PrintMilliseconds(name);
    }
    Dispose(name);
    return elapsed;
}

void Stopwatch::PrintMilliseconds(const std::string& name) {
    auto timer = Get(name);
    if (!timer) {
        return;
    }
    const double ms = timer->ElapsedMilliseconds();
    const std::string value = ShortestText(RoundHalfEven(ms, ms > 0.001 ? 3 : 6));
    Engine::Debug::Log(name.empty() ? value + " ms" : name + " : " + value + " ms");
}

void Stopwatch::Dispose(const std::string& name) {
    std::shared_ptr<StopwatchTimer> timer;
    {
        auto& registry = TheRegistry();
        std::lock_guard lock(registry.mutex);
        auto it = registry.timers.find(name);
        if (it == registry.timers.end()) {
            return;
        }
        timer = std::move(it->second);
        registry.timers.erase(it);
    }
    timer->Stop();
}

void Stopwatch::Benchmark(const Engine::Action<>& action, int iterations, const std::string& name) {
    Start(name);
    for (int i = 0; i < iterations; ++i) {
        action();
    }
    End(name, true);
}

} // namespace SharedUtility

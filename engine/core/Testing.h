#pragma once
// Helpers for tests of anything built on the engine: a fixture that gives every test a fresh engine, and
// a log capture to assert exact lines.

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Testing {

/// A real-time limit for a wait, three times as long under CI=true, whose sanitized builds and loaded cores
/// run the programs several times slower.
inline std::chrono::milliseconds RealTimeAllowance(std::chrono::milliseconds quiet) {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string_view(ci) == "true" ? quiet * 3 : quiet;
}

/// Records every log line while alive; console output is off meanwhile.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    /// The messages of the lines of one type, in order.
    std::vector<std::string> Messages(LogType type) const;
    /// Every line as "Type: message".
    std::vector<std::string> Lines() const;
    void Clear() { entries_.clear(); }

private:
    void Record(const LogEntry& entry) { entries_.push_back(entry); }
    std::vector<LogEntry> entries_;
    bool console_;
};

/// Resets the engine before and after a test (see Application::Shutdown).
class EngineScope {
public:
    EngineScope() { Application::Shutdown(); }
    ~EngineScope() { Application::Shutdown(); }
    EngineScope(const EngineScope&) = delete;
    EngineScope& operator=(const EngineScope&) = delete;
};

} // namespace Engine::Testing

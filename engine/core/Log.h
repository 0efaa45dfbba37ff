#pragma once
// The engine log: every subsystem writes its lines here, and tests listen to assert exact lines.
//
// Thread-safe: any thread may log; listeners are called on the logging thread, one line at a time, in the
// order the lines were written. A listener may log again (the lock is re-entrant).

#include "engine/core/Delegate.h"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace Engine {

enum class LogType : std::int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// Name of a log type as it appears in console output ("Error", "Warning", ...).
std::string_view ToString(LogType type);

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    /// For exceptions, the exception's type; otherwise empty (there are no stack traces here).
    std::string stackTrace;
};

class Debug {
public:
    using Listener = Action<const LogEntry&>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogAssertion(std::string_view message);
    /// Logs an exception: the message is the exception's own text, with no words of ours added.
    static void LogException(const std::exception& exception);
    static void LogException(std::exception_ptr exception);
    /// Logs "Assertion failed" (or the message) as an assert line when the condition is false.
    static void Assert(bool condition, std::string_view message = "Assertion failed");

    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    /// Runs `call`; an exception it throws is logged as an exception instead of escaping.
    template <class F>
    static void Guarded(F&& call) noexcept {
        try {
            call();
        } catch (...) {
            LogException(std::current_exception());
        }
    }

    /// Every line, from any thread, called on the logging thread.
    static void AddListener(const Listener& listener);
    static void RemoveListener(const Listener& listener);
    /// Only the lines logged on the main thread (the thread that started the engine).
    static void AddMainThreadListener(const Listener& listener);
    static void RemoveMainThreadListener(const Listener& listener);
    /// Marks the calling thread as the main thread (the engine does this when it starts).
    static void SetMainThread();
    static bool IsMainThread();

    /// Console output (standard error) is on by default; tests that capture lines turn it off.
    static void SetConsoleOutput(bool enabled);
    static bool ConsoleOutput();
};

} // namespace Engine

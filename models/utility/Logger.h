#pragma once

// The backend framework's log front: four level switches in front of the engine log. It adds nothing of
// its own to a line (no prefix, no time stamp). Lines go to a sink that the engine installs at start
// (`SetSink`); without one they go to standard error, one line each. The sink may be called from any
// thread at once and must cope with that.
//
// The *Format variants test their switch first, so a closed switch costs no formatting. A format text
// that cannot be filled (see CompositeFormat.h) writes nothing of the message; the failure is written
// instead, once, to the exception log as "FormatError: " and the reason. WriteLineFormat always formats.

#include "models/utility/CompositeFormat.h"

#include <atomic>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Lumio::Utility {

// The engine log's levels; Exception lines go to its exception log.
enum class LogType { Log, Warning, Error, Exception };

using LogSink = std::function<void(LogType type, std::string_view message)>;

class Logger {
public:
    Logger() = delete;

    // Read directly by callers that build costly messages.
    static inline std::atomic<bool> PushDebug{false};
    static inline std::atomic<bool> PushInfo{true};
    static inline std::atomic<bool> PushWarning{true};
    static inline std::atomic<bool> PushError{true};

    // An empty sink restores standard error.
    static void SetSink(LogSink sink);
    // The switches back to their defaults and the sink back to standard error (between tests).
    static void Reset();

    static void Debug(std::string_view value);
    static void Info(std::string_view value);
    static void Warning(std::string_view value);
    static void Error(std::string_view value);
    // Written always, whatever the switches.
    static void WriteLine(std::string_view value);

    // The exception with its type (demangled) and message: "std::runtime_error: boom".
    static void Exception(const std::exception& ex);
    // Also for exceptions that do not derive from std::exception; a null pointer writes nothing.
    static void Exception(std::exception_ptr ex);

    template <class... Args>
    static void DebugFormat(std::string_view format, const Args&... args) {
        if (PushDebug) {
            WriteFormatted(LogType::Log, CompositeFormat::Format(format, args...));
        }
    }
    template <class... Args>
    static void InfoFormat(std::string_view format, const Args&... args) {
        if (PushInfo) {
            WriteFormatted(LogType::Log, CompositeFormat::Format(format, args...));
        }
    }
    template <class... Args>
    static void WarningFormat(std::string_view format, const Args&... args) {
        if (PushWarning) {
            WriteFormatted(LogType::Warning, CompositeFormat::Format(format, args...));
        }
    }
    template <class... Args>
    static void ErrorFormat(std::string_view format, const Args&... args) {
        if (PushError) {
            WriteFormatted(LogType::Error, CompositeFormat::Format(format, args...));
        }
    }
    template <class... Args>
    static void WriteLineFormat(std::string_view format, const Args&... args) {
        WriteFormatted(LogType::Log, CompositeFormat::Format(format, args...));
    }

private:
    static void Write(LogType type, std::string_view message);
    static void WriteFormatted(LogType type, const Result<std::string>& text);
};

} // namespace Lumio::Utility

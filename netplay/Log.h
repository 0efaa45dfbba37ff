#pragma once
// The networking layer's log gate, and which engine log lines a level admits.
//
// One level for the game and the networking library: setting Level also sets the library's
// NetworkSettings.logLevel of the live manager and of the active server and client.

#include "engine/core/Log.h"
#include "netcode/NetworkSettings.h"

#include <string_view>

namespace Vorn::Networking {

using LogLevel = Netcode::LogLevel;

class Log {
public:
    static LogLevel Level() { return level_; }
    static void SetLevel(LogLevel level);
    static bool HasWarning() { return level_ == LogLevel::Warning || level_ == LogLevel::Debug; }
    static bool HasDebug() { return level_ == LogLevel::Debug; }

    /// Always printed.
    static void Error(std::string_view text);
    /// Printed when HasWarning.
    static void Warning(std::string_view text);
    /// Printed as a plain line when HasDebug.
    static void Debug(std::string_view text);

private:
    static inline LogLevel level_ = LogLevel::Warning;
};

class LogExtension {
public:
    /// Errors and exceptions need a level other than None, warnings Warning or Debug, plain lines Debug;
    /// assertions never pass.
    static bool Has(LogLevel level, Engine::LogType type);
    static bool Has(LogLevel a, LogLevel b) { return a >= b; }
};

} // namespace Vorn::Networking

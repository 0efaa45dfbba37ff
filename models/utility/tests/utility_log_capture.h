#pragma once

#include "models/utility/Logger.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Lumio::Utility::Testing {

// Collects every logged line for one test and puts the logger back afterwards.
class LogCapture {
public:
    using Line = std::pair<LogType, std::string>;

    LogCapture() {
        Logger::Reset();
        Logger::SetSink([this](LogType type, std::string_view message) {
            const std::lock_guard<std::mutex> lock(lock_);
            lines_.emplace_back(type, std::string(message));
        });
    }
    ~LogCapture() { Logger::Reset(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const {
        const std::lock_guard<std::mutex> lock(lock_);
        return lines_;
    }
    void Clear() {
        const std::lock_guard<std::mutex> lock(lock_);
        lines_.clear();
    }

private:
    mutable std::mutex lock_;
    std::vector<Line> lines_;
};

} // namespace Lumio::Utility::Testing

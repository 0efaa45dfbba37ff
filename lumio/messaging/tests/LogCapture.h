#pragma once

// Collects the framework's log lines for the duration of a test and restores the default log after.

#include "models/utility/Logger.h"

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Lumio::Messaging::Testing {

class LogCapture {
public:
    LogCapture() {
        Utility::Logger::Reset();
        Utility::Logger::SetSink([this](Utility::LogType type, std::string_view message) {
            std::lock_guard lock(mutex_);
            lines_.emplace_back(type, std::string(message));
        });
    }
    ~LogCapture() { Utility::Logger::Reset(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines that contain the text.
    std::size_t Count(std::string_view text) const {
        std::lock_guard lock(mutex_);
        return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const auto& line) {
            return line.second.find(text) != std::string::npos;
        }));
    }
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    bool HasLine(Utility::LogType type, std::string_view exact) const {
        std::lock_guard lock(mutex_);
        return std::any_of(lines_.begin(), lines_.end(),
                           [&](const auto& line) { return line.first == type && line.second == exact; });
    }
    std::vector<std::string> Lines() const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> texts;
        for (const auto& line : lines_) {
            texts.push_back(line.second);
        }
        return texts;
    }
    // The texts of the lines of one kind, in order.
    std::vector<std::string> Texts(Utility::LogType type) const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> texts;
        for (const auto& line : lines_) {
            if (line.first == type) {
                texts.push_back(line.second);
            }
        }
        return texts;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<Utility::LogType, std::string>> lines_;
};

} // namespace Lumio::Messaging::Testing

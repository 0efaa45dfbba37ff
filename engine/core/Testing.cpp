#include "engine/core/Testing.h"

namespace Engine::Testing {

LogCapture::LogCapture() : console_(Debug::ConsoleOutput()) {
    Debug::SetConsoleOutput(false);
    Debug::AddListener(Debug::Listener::Bind<&LogCapture::Record>(this));
}

LogCapture::~LogCapture() {
    Debug::RemoveListener(Debug::Listener::Bind<&LogCapture::Record>(this));
    Debug::SetConsoleOutput(console_);
}

std::vector<std::string> LogCapture::Messages(LogType type) const {
    std::vector<std::string> messages;
    for (const auto& entry : entries_) {
        if (entry.type == type) {
            messages.push_back(entry.message);
        }
    }
    return messages;
}

std::vector<std::string> LogCapture::Lines() const {
    std::vector<std::string> lines;
    for (const auto& entry : entries_) {
        lines.push_back(std::string(ToString(entry.type)) + ": " + entry.message);
    }
    return lines;
}

} // namespace Engine::Testing

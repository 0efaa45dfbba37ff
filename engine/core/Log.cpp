#include "engine/core/Log.h"

#include "engine/core/TypeName.h"

#include <cstdio>
#include <mutex>
#include <thread>
#include <typeinfo>
#include <vector>

namespace Engine {

namespace {

struct LogState {
    std::recursive_mutex mutex;
    std::vector<Debug::Listener> listeners;
    std::vector<Debug::Listener> mainThreadListeners;
    std::thread::id mainThread = std::this_thread::get_id();
    bool console = true;
};

void RemoveLast(std::vector<Debug::Listener>& listeners, const Debug::Listener& listener) {
    for (auto i = listeners.size(); i-- > 0;) {
        if (listeners[i] == listener) {
            listeners.erase(listeners.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

LogState& State() {
    static LogState state;
    return state;
}

} // namespace

std::string_view ToString(LogType type) {
    switch (type) {
    case LogType::Error:
        return "Error";
    case LogType::Assert:
        return "Assert";
    case LogType::Warning:
        return "Warning";
    case LogType::Log:
        return "Log";
    case LogType::Exception:
        return "Exception";
    }
    return "Log";
}

void Debug::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    LogEntry entry{type, std::string(message), std::string(stackTrace)};
    if (state.console) {
        std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(ToString(type).size()), ToString(type).data(),
                     entry.message.c_str());
    }
    // Copies: a listener may unsubscribe itself while being called.
    auto listeners = state.listeners;
    if (std::this_thread::get_id() == state.mainThread) {
        listeners.insert(listeners.end(), state.mainThreadListeners.begin(), state.mainThreadListeners.end());
    }
    for (const auto& listener : listeners) {
        listener(entry);
    }
}

void Debug::Log(std::string_view message) {
    Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogType::Error, message);
}
void Debug::LogAssertion(std::string_view message) {
    Write(LogType::Assert, message);
}

void Debug::LogException(const std::exception& exception) {
    Write(LogType::Exception, exception.what(), Detail::Demangle(typeid(exception)));
}

void Debug::LogException(std::exception_ptr exception) {
    if (!exception) {
        return;
    }
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        LogException(e);
    } catch (...) {
        Write(LogType::Exception, "Unknown exception");
    }
}

void Debug::Assert(bool condition, std::string_view message) {
    if (!condition) {
        LogAssertion(message);
    }
}

void Debug::AddListener(const Listener& listener) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.listeners.push_back(listener);
}

void Debug::RemoveListener(const Listener& listener) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    RemoveLast(state.listeners, listener);
}

void Debug::AddMainThreadListener(const Listener& listener) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.mainThreadListeners.push_back(listener);
}

void Debug::RemoveMainThreadListener(const Listener& listener) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    RemoveLast(state.mainThreadListeners, listener);
}

void Debug::SetMainThread() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.mainThread = std::this_thread::get_id();
}

bool Debug::IsMainThread() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return std::this_thread::get_id() == state.mainThread;
}

void Debug::SetConsoleOutput(bool enabled) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.console = enabled;
}

bool Debug::ConsoleOutput() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.console;
}

} // namespace Engine

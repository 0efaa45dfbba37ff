#include "models/utility/Logger.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <mutex>
#include <typeinfo>

namespace Lumio::Utility {

namespace {

void WriteToStandardError(LogType, std::string_view message) {
    static std::mutex lineLock; // keeps lines from two threads apart
    const std::lock_guard<std::mutex> lock(lineLock);
    std::fwrite(message.data(), 1, message.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

struct SinkSlot {
    std::mutex lock;
    std::shared_ptr<const LogSink> sink;
};

SinkSlot& Slot() {
    static SinkSlot slot;
    return slot;
}

// The sink is copied out under the lock so that a sink replaced meanwhile stays alive for this line.
std::shared_ptr<const LogSink> CurrentSink() {
    SinkSlot& slot = Slot();
    const std::lock_guard<std::mutex> lock(slot.lock);
    return slot.sink;
}

std::string Demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(name);
}

} // namespace

void Logger::SetSink(LogSink sink) {
    std::shared_ptr<const LogSink> installed =
        sink ? std::make_shared<const LogSink>(std::move(sink)) : nullptr;
    SinkSlot& slot = Slot();
    const std::lock_guard<std::mutex> lock(slot.lock);
    slot.sink = std::move(installed);
}

void Logger::Reset() {
    PushDebug = false;
    PushInfo = true;
    PushWarning = true;
    PushError = true;
    SetSink(nullptr);
}

void Logger::Write(LogType type, std::string_view message) {
    const std::shared_ptr<const LogSink> sink = CurrentSink();
    if (sink) {
        (*sink)(type, message);
    } else {
        WriteToStandardError(type, message);
    }
}

void Logger::WriteFormatted(LogType type, const Result<std::string>& text) {
    if (text) {
        Write(type, text.Value());
    } else {
        Write(LogType::Exception, "FormatError: " + text.GetError().message);
    }
}

void Logger::Debug(std::string_view value) {
    if (PushDebug) {
        Write(LogType::Log, value);
    }
}

void Logger::Info(std::string_view value) {
    if (PushInfo) {
        Write(LogType::Log, value);
    }
}

void Logger::Warning(std::string_view value) {
    if (PushWarning) {
        Write(LogType::Warning, value);
    }
}

void Logger::Error(std::string_view value) {
    if (PushError) {
        Write(LogType::Error, value);
    }
}

void Logger::WriteLine(std::string_view value) {
    Write(LogType::Log, value);
}

void Logger::Exception(const std::exception& ex) {
    if (PushError) {
        Write(LogType::Exception, Demangle(typeid(ex).name()) + ": " + ex.what());
    }
}

void Logger::Exception(std::exception_ptr ex) {
    if (!PushError || !ex) {
        return;
    }
    try {
        std::rethrow_exception(ex);
    } catch (const std::exception& error) {
        Exception(error);
    } catch (...) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        Write(LogType::Exception, type ? Demangle(type->name()) : std::string("unknown exception"));
    }
}

} // namespace Lumio::Utility

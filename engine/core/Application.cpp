#include "engine/core/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>

namespace Engine {

void Application::SetCommandLine(const std::vector<std::string>& arguments) {
    auto& runtime = Runtime::Get();
    runtime.commandLine = arguments;
    runtime.batchMode = std::find(arguments.begin(), arguments.end(), "-batchmode") != arguments.end();
}

const std::vector<std::string>& Application::CommandLine() {
    return Runtime::Get().commandLine;
}

bool Application::isBatchMode() {
    return Runtime::Get().batchMode || !Runtime::Get().graphicsDevice;
}

void Application::SetGraphicsDeviceAvailable(bool available) {
    Runtime::Get().graphicsDevice = available;
}

bool Application::isQuitting() {
    return Runtime::Get().quitting;
}
bool Application::isFocused() {
    return Runtime::Get().focused;
}
bool Application::isPaused() {
    return Runtime::Get().paused;
}

const std::string& Application::persistentDataPath() {
    auto& path = Runtime::Get().dataPath;
    if (path.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        std::filesystem::path base = xdg != nullptr && *xdg != '\0' ? std::filesystem::path(xdg)
                                     : home != nullptr ? std::filesystem::path(home) / ".local/share"
                                                       : std::filesystem::temp_directory_path();
        path = (base / "vorn").string();
    }
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        Debug::LogError("Cannot create the data folder " + path + ": " + error.message());
    }
    return path;
}

void Application::SetPersistentDataPath(std::string path) {
    Runtime::Get().dataPath = std::move(path);
}

int Application::targetFrameRate() {
    return Runtime::Get().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    Runtime::Get().targetFrameRate = framesPerSecond;
}

int Application::vSyncCount() {
    return Runtime::Get().vSyncCount;
}
void Application::SetVSyncCount(int refreshes) {
    Runtime::Get().vSyncCount = refreshes < 0 ? 0 : refreshes;
}

void Application::Step(float deltaSeconds) {
    Runtime::Get().Frame(deltaSeconds);
}

void Application::StepFor(float seconds, float deltaSeconds) {
    if (deltaSeconds <= 0.0f) {
        return;
    }
    const double end = Runtime::Get().clock.realtime + seconds;
    while (Runtime::Get().clock.realtime + deltaSeconds * 0.5 < end && !isQuitting()) {
        Step(deltaSeconds);
    }
}

void Application::Run() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!isQuitting()) {
        const int rate = targetFrameRate();
        const auto frameLength =
            rate > 0 ? std::chrono::duration<double>(1.0 / rate) : Clock::duration::zero();
        const auto now = Clock::now();
        Step(std::chrono::duration<float>(now - last).count());
        last = now;
        const auto next = now + std::chrono::duration_cast<Clock::duration>(frameLength);
        if (Clock::now() < next) {
            std::this_thread::sleep_until(next);
        }
    }
}

void Application::SetPaused(bool paused) {
    auto& runtime = Runtime::Get();
    if (runtime.paused != paused) {
        runtime.paused = paused;
        runtime.BroadcastPause(paused);
    }
}

void Application::SetFocused(bool focused) {
    auto& runtime = Runtime::Get();
    if (runtime.focused != focused) {
        runtime.focused = focused;
        runtime.BroadcastFocus(focused);
    }
}

void Application::Quit() {
    auto& runtime = Runtime::Get();
    if (runtime.quitting) {
        return;
    }
    runtime.quitting = true;
    Runtime::Guarded([&] { runtime.quittingEvent.Invoke(); });
    runtime.BroadcastQuit();
}

void Application::OpenURL(const std::string& url) {
    Runtime::Get().openedUrls.push_back(url);
    Debug::Log("OpenURL: " + url);
}

const std::vector<std::string>& Application::openedURLs() {
    return Runtime::Get().openedUrls;
}

const std::string& Application::clipboard() {
    return Runtime::Get().clipboard;
}

void Application::SetClipboard(std::string text) {
    Runtime::Get().clipboard = std::move(text);
}

const std::string& Application::systemLanguage() {
    return Runtime::Get().systemLanguage;
}

void Application::SetSystemLanguage(std::string language) {
    Runtime::Get().systemLanguage = std::move(language);
}

void Application::Shutdown() {
    Runtime::Get().Shutdown();
}

Event<>& Application::quitting() {
    return Runtime::Get().quittingEvent;
}

Event<>& Application::shuttingDown() {
    return Runtime::Get().shuttingDownEvent;
}

} // namespace Engine

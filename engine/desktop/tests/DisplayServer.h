#pragma once
// A private X display for the window tests: Xvfb started on a free display number for the test program
// and stopped with it. Mesa's software renderer draws into it.

#include "engine/core/ChildProcess.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace Engine::Desktop::Testing {

class DisplayServer {
public:
    /// The running display, started on first use; null (with the reason) when Xvfb is missing or
    /// does not come up.
    static DisplayServer* Get(std::string& reason) {
        static std::unique_ptr<DisplayServer> server = Start(reason);
        static const std::string startError = reason;
        reason = startError;
        return server.get();
    }

    ~DisplayServer() {
        // Asked to stop, Xvfb removes its lock and socket; killed, it would leave them behind.
        process_->Signal(SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!process_->ExitCode() && std::chrono::steady_clock::now() < deadline) {
            process_->Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

private:
    static std::unique_ptr<DisplayServer> Start(std::string& reason) {
        KeepDisplayLibraries();
        std::string program;
        for (const char* candidate : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"}) {
            std::error_code error;
            if (std::filesystem::exists(candidate, error)) {
                program = candidate;
            }
        }
        if (program.empty()) {
            reason = "Xvfb is not installed (scripts/setup installs it)";
            return nullptr;
        }
        // A display number nobody holds, spread by process so parallel test programs do not meet.
        for (int attempt = 0; attempt < 20; ++attempt) {
            const int number = 100 + static_cast<int>((::getpid() * 7 + attempt) % 800);
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
            const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
            std::error_code error;
            if (std::filesystem::exists(socket, error) || std::filesystem::exists(lock, error)) {
                continue;
            }
            auto server = std::unique_ptr<DisplayServer>(new DisplayServer());
            server->process_ = std::make_unique<Engine::Testing::ChildProcess>(
                program, std::vector<std::string>{":" + std::to_string(number), "-screen", "0",
                                                  "1280x1024x24", "-nolisten", "tcp", "-noreset"});
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (std::chrono::steady_clock::now() < deadline) {
                if (std::filesystem::exists(socket, error)) {
                    ::setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
                    ::setenv("SDL_VIDEODRIVER", "x11", 1);
                    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
                    return server;
                }
                server->process_->Poll();
                if (server->process_->ExitCode()) {
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        reason = "Xvfb did not start";
        return nullptr;
    }

    // SDL loads the X and GL libraries when its video starts and unloads them when it stops; what they
    // keep for the process (X's locale and extension tables, the driver's caches) then reads to the leak
    // checker as leaks in code it can no longer name. Kept loaded, they are named, and suppressed below.
    static void KeepDisplayLibraries() {
        for (const char* library : {"libX11.so.6", "libXext.so.6", "libXcursor.so.1", "libXi.so.6",
                                    "libXrandr.so.2", "libXfixes.so.3", "libXss.so.1", "libxkbcommon.so.0",
                                    "libGL.so.1", "libGLX_mesa.so.0", "libEGL.so.1", "libEGL_mesa.so.0",
                                    "libdbus-1.so.3", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
            ::dlopen(library, RTLD_LAZY | RTLD_NODELETE);
        }
    }

    DisplayServer() = default;
    std::unique_ptr<Engine::Testing::ChildProcess> process_;
};

} // namespace Engine::Desktop::Testing
